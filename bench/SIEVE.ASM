; SIEVE.ASM - the sieve of Eratosthenes over 60000 numbers, run ten
; times, for run88's benchmark: a compute loop of about 12 million
; instructions with no output. Ends with the count of primes below
; 60000 (6057, 17A9h) in BX.

LIMIT   =    EA60           ; 60000: the sieve's size
ROUNDS  =    0A

        .ORG 100
        MOV  BP,%ROUNDS
ROUND   MOV  DI,%SIEVE      ; every number a candidate
        MOV  CX,%LIMIT
        MOV  AL,1
        CLD
        REP  STOSB
        MOV  BYTE PTR [%SIEVE],0
        MOV  B[%SIEVE+1],0
        MOV  BX,2           ; the factor to cross out
FACTOR  MOV  AX,BX
        MUL  BX             ; its square is the first multiple
        OR   DX,DX          ; beyond 65535: done
        JNZ  %SIFTED
        CMP  AX,%LIMIT
        JAE  %SIFTED
        CMP  B[BX+%SIEVE],0 ; crossed out already?
        JE   %NEXTF
        MOV  SI,AX
CROSS   MOV  B[SI+%SIEVE],0
        ADD  SI,BX
        JC   %NEXTF         ; past 65535
        CMP  SI,%LIMIT
        JB   %CROSS
NEXTF   INC  BX
        JMP  %FACTOR
SIFTED  XOR  SI,SI          ; count what is left
        XOR  BX,BX
COUNT   CMP  B[SI+%SIEVE],0
        JE   %NOPRIME
        INC  BX
NOPRIME INC  SI
        CMP  SI,%LIMIT
        JB   %COUNT
        DEC  BP
        JNZ  %ROUND
        MOV  AX,4C00
        INT  21
SIEVE
