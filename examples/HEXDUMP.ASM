; HEXDUMP.ASM - shows a block of data the way a hex dump
; tool does: the offset, sixteen bytes in hexadecimal,
; and the same bytes as text.

BYTES   =    10             ; bytes on one line

        .ORG 100
        MOV  SI,%BLOCK
        XOR  BP,BP          ; offset of the line
LINE    MOV  DI,%LINEBUF
        MOV  AX,BP
        CALL %HEXWORD
        MOV  AX,2020        ; two blanks
        STOSW
        MOV  CX,%BLOCKEND   ; bytes left for this line
        SUB  CX,SI
        CMP  CX,%BYTES
        JBE  %COUNTED
        MOV  CX,%BYTES
COUNTED PUSH CX
        PUSH SI
HEXES   LODSB
        CALL %HEXBYTE
        MOV  AL,20
        STOSB
        LOOP %HEXES
        POP  SI             ; the same bytes again
        POP  CX
        CALL %PADLINE
TEXT    LODSB
        CMP  AL,20          ; control characters and
        JB   %DOT           ; bytes from 7Fh up
        CMP  AL,7F          ; show as dots
        JB   %PLAIN
DOT     MOV  AL,'.'
PLAIN   STOSB
        LOOP %TEXT
        CALL %PUTLINE
        ADD  BP,%BYTES
        CMP  SI,%BLOCKEND
        JB   %LINE
        MOV  AX,4C00
        INT  21

; PADLINE fills the columns of missing bytes (CX on the
; line) and the gap before the text column with blanks.
PADLINE PUSH AX
        PUSH CX
        PUSH DX
        MOV  AX,%BYTES
        SUB  AX,CX
        MOV  DX,3           ; three columns a byte
        MUL  DX
        INC  AX
        MOV  CX,AX
        MOV  AL,20
        REP  STOSB
        POP  DX
        POP  CX
        POP  AX
        RET

; PUTLINE ends the line at DI and writes it.
PUTLINE MOV  AX,0A0D        ; CR, then LF
        STOSW
        MOV  CX,DI
        SUB  CX,%LINEBUF
        MOV  DX,%LINEBUF
        MOV  BX,1
        MOV  AH,40
        INT  21
        RET

; HEXWORD stores AX as four hex digits at ES:DI; the
; low byte is done by HEXBYTE, which follows.
HEXWORD PUSH AX
        MOV  AL,AH
        CALL %HEXBYTE
        POP  AX
; HEXBYTE stores AL as two hex digits at ES:DI.
HEXBYTE PUSH AX
        PUSH BX
        PUSH CX
        MOV  BL,%<DIGITS    ; BX -> the digit table
        MOV  BH,%>DIGITS
        MOV  AH,AL
        MOV  CL,4
        SHR  AL,CL          ; the high half first
        CS:  XLAT           ; the table is in the code
        STOSB
        MOV  AL,AH
        AND  AL,0F
        CS:  XLAT
        STOSB
        POP  CX
        POP  BX
        POP  AX
        RET

DIGITS  .DB  '0123456789ABCDEF'
BLOCK   .DB  'asm88 hexdump',0D,0A
        .DB  0,1,2,3,7F,80,FF
        .DW  1234,ABCD
        .DB  '*' R 8
        .DB  'end'
BLOCKEND
LINEBUF .DB  0 R 50
