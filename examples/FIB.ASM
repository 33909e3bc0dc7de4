; FIB.ASM - prints the Fibonacci numbers that fit in 16
; bits, eight to a line, each right-aligned in its field.

COUNT   =    18             ; 24 numbers, up to 46368
PERLINE =    8              ; numbers on one line
WIDTH   =    7              ; columns for one number

        .ORG 100
        MOV  DX,%TITLE
        MOV  AH,9
        INT  21
        MOV  CX,%COUNT
        MOV  SI,1           ; a, the number to print
        MOV  DI,1           ; b, the one after it
        XOR  BX,BX          ; numbers on this line
NEXT    PUSH SI             ; first parameter: the value
        MOV  AX,%WIDTH
        PUSH AX             ; second: the field width
        CALL %PRTDEC
        INC  BX
        CMP  BX,%PERLINE
        JNE  %SAMELINE
        CALL %NEWLINE
        XOR  BX,BX
SAMELINE MOV AX,SI          ; a, b := b, a + b
        ADD  AX,DI
        MOV  SI,DI
        MOV  DI,AX
        LOOP %NEXT
        INT  20

; PRTDEC prints a number in decimal, right-aligned.
; Stack: the value, then the field width (pushed in
; this order); RET 4 removes both.
PRTDEC  PUSH BP
        MOV  BP,SP
        PUSH AX
        PUSH BX
        PUSH CX
        PUSH DX
        MOV  AX,[BP+6]      ; the value
        MOV  BX,0A
        XOR  CX,CX          ; digits on the stack
DIGIT   XOR  DX,DX
        DIV  BX             ; DX := the lowest digit
        ADD  DL,'0'
        PUSH DX
        INC  CX
        OR   AX,AX
        JNZ  %DIGIT
        MOV  BX,[BP+4]      ; the field width
        SUB  BX,CX          ; blanks in front
        JLE  %DIGITS
PAD     MOV  DL,20
        MOV  AH,2
        INT  21
        DEC  BX
        JNZ  %PAD
DIGITS  POP  DX             ; highest digit first
        MOV  AH,2
        INT  21
        LOOP %DIGITS
        POP  DX
        POP  CX
        POP  BX
        POP  AX
        POP  BP
        RET  4

; NEWLINE ends the output line.
NEWLINE PUSH AX
        PUSH DX
        MOV  DX,%CRLF
        MOV  AH,9
        INT  21
        POP  DX
        POP  AX
        RET

TITLE   .DB  'Fibonacci numbers below 65536:'
CRLF    .DB  0D,0A,'$'
