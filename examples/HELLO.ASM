; HELLO.ASM - prints a greeting and ends.
;
; asm88 HELLO writes HELLO.COM; run it under DOS.

        .ORG 100
        MOV  DX,%MSG        ; DS:DX -> the text
        MOV  AH,9           ; DOS: print up to the '$'
        INT  21
        MOV  AX,4C00        ; DOS: end with exit code 0
        INT  21

MSG     .DB  'Hello, world!',0D,0A,'$'
