; SAMPLE.ASM: the corners of asm88's language for the highlighting tests. It is no program.
COUNT   =    10*2           ; a value
CR	=	0D		; tabs are blanks
        .ORG100
START	MOV	AX,%COUNT
        mov  cx,%<START     ; lower case
        MOV  DH,%>START
        MOV  CX,COUNT       ; the % forgotten
        MOV  AX,100H
        MOV  BX,ADD
        REP MOVSB
        LOCK REPNE SCASB
        MOV  B[BX],1
        MOV  W [SI],2
        MOV  AX,B
        MOV  BYTE PTR ES:[DI],0
        JMP  SHORT %START
        CALL FAR [BX]
        JMP  DWORD PTR [BX+SI]
        CMP  AL,'"'         ; a double quote
        CMP  AX,"'"
MSG     .DB  "it's ""quoted""",0D,0A,'it''s',24
        .DB  'a;b%c'
        .DW  MSG,%MSG
        .DB  1,2R3
        .db  0 r 10
        .DB  'open
        .DD  1
        [BX]
START: NOP
        MOV  AX,% X
TABLE=5                ; a label of six characters
X.Y     .DB1,2
        .DW  -1,%END-%START
        MOV  AL,''''
        .ORG %TABLE+SIZE
DONE    = %END-%MSG+CR
        ADD  AX,ADD         ; adds 0ADDh
        MOV  AX,DEC+FACE
        MOV  AX,MOV
        .DW  ADC,C0DE
        REP ES:MOVSB
        LOCK DEC B[BX]
        DAA
