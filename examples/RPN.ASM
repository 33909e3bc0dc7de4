; RPN.ASM - evaluates expressions in reverse Polish
; notation. Numbers are decimal; + - * / work on signed
; 16-bit values; = prints the result. Each operator is
; found with REPNE SCASB and run through a table of
; handler addresses.

OPCOUNT =    5              ; characters in OPCHARS

        .ORG 100
        MOV  SI,%EXPRS
        MOV  BP,%STACK      ; the next free value place
NEXTCH  LODSB
        OR   AL,AL          ; a 0 ends the expressions
        JZ   %FINISH
        MOV  DL,AL          ; echo the character
        MOV  AH,2
        INT  21
        MOV  AL,DL
        CMP  AL,'0'
        JB   %NOTDIG
        CMP  AL,'9'
        JA   %NOTDIG
        SUB  AL,'0'
        CBW
        XCHG AX,[%NUMBER]   ; NUMBER := 10 * NUMBER + AX
        MOV  DX,0A
        MUL  DX
        ADD  [%NUMBER],AX
        MOV  B[%INNUM],1
        JMP  %NEXTCH
NOTDIG  CALL %ENDNUM
        MOV  DI,%OPCHARS
        MOV  CX,%OPCOUNT
        REPNE SCASB
        JNE  %NEXTCH        ; no operator: a blank
        SUB  DI,%OPCHARS+1  ; the operator's index
        SHL  DI,1
        CALL CS:[DI+%OPTABLE]
        JMP  %NEXTCH
FINISH  INT  20

; ENDNUM puts a number just read on the value stack.
ENDNUM  CMP  B[%INNUM],0
        JE   %NONUM
        MOV  AX,[%NUMBER]
        CALL %PUSHV
        MOV  W[%NUMBER],0
        MOV  B[%INNUM],0
NONUM   RET

; PUSHV and POPV move AX to and from the value stack.
PUSHV   MOV  [BP],AX
        ADD  BP,2
        RET
POPV    SUB  BP,2
        MOV  AX,[BP]
        RET

; The handlers: each takes its operands from the value
; stack and leaves its result there.
OPADD   CALL %POPOPS
        ADD  AX,BX
        JMP  %PUSHV
OPSUB   CALL %POPOPS
        SUB  AX,BX
        JMP  %PUSHV
OPMUL   CALL %POPOPS
        IMUL BX
        JMP  %PUSHV
OPDIV   CALL %POPOPS
        CWD
        IDIV BX
        JMP  %PUSHV
OPEQU   MOV  DL,20
        MOV  AH,2
        INT  21
        CALL %POPV
        CALL %PRTSDEC
        MOV  DL,0D          ; end the line
        MOV  AH,2
        INT  21
        MOV  DL,0A
        INT  21
        MOV  BP,%STACK      ; the next one starts afresh
        RET

; POPOPS takes the right operand into BX, the left
; into AX.
POPOPS  CALL %POPV
        MOV  BX,AX
        JMP  %POPV

; PRTSDEC prints AX as a signed decimal number.
PRTSDEC OR   AX,AX
        JNS  %UNSIGNED
        PUSH AX
        MOV  DL,'-'
        MOV  AH,2
        INT  21
        POP  AX
        NEG  AX
UNSIGNED MOV BX,0A
        XOR  CX,CX
DIVIDE  XOR  DX,DX
        DIV  BX
        PUSH DX             ; the digits, lowest first
        INC  CX
        OR   AX,AX
        JNZ  %DIVIDE
PRINT   POP  DX
        ADD  DL,'0'
        MOV  AH,2
        INT  21
        LOOP %PRINT
        RET

OPCHARS .DB  '+-*/='
OPTABLE .DW  %OPADD,%OPSUB,%OPMUL,%OPDIV,%OPEQU
EXPRS   .DB  '3 4 + 2 * ='
        .DB  '100 7 / ='
        .DB  '5 9 - ='
        .DB  '1000 3 / 7 - ='
        .DB  '17 5 - 3 * 4 / ='
        .DB  '0 7 - 2 / ='
        .DB  '32767 1 + ='
        .DB  0
NUMBER  .DW  0              ; the number being read
INNUM   .DB  0              ; 1 while a number is read
STACK   .DW  0 R 10         ; the value stack
