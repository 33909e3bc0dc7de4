; PRIMES.ASM - the primes below 1000, by the sieve of
; Eratosthenes, ten to a line, written with DOS function
; 40h; then how many there are.

LIMIT   =    3E8            ; 1000: the sieve's size
PERLINE =    0A             ; primes on one line
FIELD   =    5              ; columns for one number

        .ORG 100
        MOV  DI,%SIEVE      ; every number a candidate
        MOV  CX,%LIMIT
        MOV  AL,1
        CLD
        REP  STOSB
        MOV  BYTE PTR [%SIEVE],0  ; 0 and 1 are no primes
        MOV  B[%SIEVE+1],0
        MOV  BX,2           ; the factor to cross out
FACTOR  MOV  AX,BX
        MUL  BX             ; its square is the first
        CMP  AX,%LIMIT      ; multiple left to cross
        JAE  %SIFTED
        CMP  B[BX+%SIEVE],0 ; crossed out already?
        JE   %NEXTF
        MOV  SI,AX
CROSS   MOV  B[SI+%SIEVE],0
        ADD  SI,BX
        CMP  SI,%LIMIT
        JB   %CROSS
NEXTF   INC  BX
        JMP  %FACTOR

SIFTED  MOV  BX,1           ; to standard output
        MOV  CX,%HEADEND-%HEAD
        MOV  DX,%HEAD
        MOV  AH,40
        INT  21
        XOR  SI,SI          ; the number to test
        XOR  BP,BP          ; primes found
TRY     CMP  B[SI+%SIEVE],0
        JE   %NOPRIME
        MOV  AX,SI
        CALL %PRTNUM
        INC  BP
        INC  B[%COLUMN]
        CMP  B[%COLUMN],%PERLINE
        JB   %NOPRIME
        CALL %NEWLINE
NOPRIME INC  SI
        CMP  SI,%LIMIT
        JB   %TRY
        CMP  B[%COLUMN],0   ; end the last line
        JE   %COUNT
        CALL %NEWLINE
COUNT   MOV  AX,BP
        CALL %PRTNUM
        MOV  BX,1
        MOV  CX,%TAILEND-%TAIL
        MOV  DX,%TAIL
        MOV  AH,40
        INT  21
        MOV  AX,4C00
        INT  21

; PRTNUM writes AX in decimal, right-aligned in a field.
PRTNUM  PUSH AX
        PUSH BX
        PUSH CX
        PUSH DX
        PUSH DI
        PUSH AX
        MOV  DI,%NUMBUF     ; blank the field
        MOV  CX,%FIELD
        MOV  AL,20
        REP  STOSB
        POP  AX
        DEC  DI             ; its last place
        STD                 ; the digits go leftwards
        MOV  BX,0A
DIGIT   XOR  DX,DX
        DIV  BX
        XCHG AX,DX          ; AL := the digit
        ADD  AL,'0'
        STOSB
        XCHG AX,DX
        OR   AX,AX
        JNZ  %DIGIT
        CLD
        MOV  BX,1
        MOV  CX,%FIELD
        MOV  DX,%NUMBUF
        MOV  AH,40
        INT  21
        POP  DI
        POP  DX
        POP  CX
        POP  BX
        POP  AX
        RET

; NEWLINE ends the line and starts counting anew.
NEWLINE PUSH AX
        PUSH BX
        PUSH CX
        PUSH DX
        MOV  BX,1
        MOV  CX,2
        MOV  DX,%CRLF
        MOV  AH,40
        INT  21
        MOV  B[%COLUMN],0
        POP  DX
        POP  CX
        POP  BX
        POP  AX
        RET

HEAD    .DB  'Primes below 1000:'
CRLF    .DB  0D,0A
HEADEND
TAIL    .DB  ' primes in all.',0D,0A
TAILEND
COLUMN  .DB  0              ; primes on this line
NUMBUF  .DB  20 R %FIELD
SIEVE   .ORG %SIEVE+%LIMIT  ; room for the sieve
