; SORT.ASM - sorts a list of names by insertion sort on a
; table of their addresses, comparing with REPE CMPSB,
; and shows the list before and after.

NAMEMAX =    8              ; longest name with its '$'

        .ORG 100
        JMP  %START         ; over the data

NAMES   .DW  %PEAR,%APPLE,%FIG,%BANANA,%CHERRY
        .DW  %KIWI,%DATE,%MANGO,%LEMON,%GRAPE
NAMEEND
PEAR    .DB  'pear$'
APPLE   .DB  'apple$'
FIG     .DB  'fig$'
BANANA  .DB  'banana$'
CHERRY  .DB  'cherry$'
KIWI    .DB  'kiwi$'
DATE    .DB  'date$'
MANGO   .DB  'mango$'
LEMON   .DB  'lemon$'
GRAPE   .DB  'grape$'
BEFORE  .DB  'before:$'
AFTER   .DB  'after: $'
CRLF    .DB  0D,0A,'$'
NCOUNT  .DW  0              ; names in the table

START   MOV  CX,%NAMEEND-%NAMES
        SHR  CX,1           ; two bytes a name
        MOV  [%NCOUNT],CX
        MOV  BX,%NAMES
        MOV  DX,%BEFORE
        CALL %SHOW
        MOV  AX,%NAMES      ; first parameter: the table
        PUSH AX
        PUSH [%NCOUNT]      ; second: its length
        CALL %SORTNAME
        MOV  CX,[%NCOUNT]
        MOV  BX,%NAMES
        MOV  DX,%AFTER
        CALL %SHOW
        RET                 ; to the INT 20 at offset 0

; SORTNAME sorts a table of name addresses by the names.
; Stack: the table, then the number of names (pushed in
; this order); RET 4 removes both.
SORTNAME PUSH BP
        MOV  BP,SP
        PUSH AX
        PUSH BX
        PUSH CX
        PUSH DX
        PUSH SI
        PUSH DI
        MOV  BX,[BP+6]      ; the first entry
        MOV  CX,[BP+4]
        SHL  CX,1
        ADD  CX,BX          ; the end of the table
        LEA  DX,[BX+2]      ; the entry to insert
INSERT  CMP  DX,CX
        JAE  %SORTED
        MOV  SI,DX
        MOV  AX,[SI]        ; the name to insert
PLACE   CMP  SI,BX          ; at the front?
        JE   %PUT
        MOV  DI,[SI-2]      ; the name before this place
        PUSH SI
        MOV  SI,AX
        CALL %COMPARE
        POP  SI
        JAE  %PUT           ; not smaller: it goes here
        MOV  [SI],DI        ; move the name before up
        SUB  SI,2
        JMP  %PLACE
PUT     MOV  [SI],AX
        ADD  DX,2
        JMP  %INSERT
SORTED  POP  DI
        POP  SI
        POP  DX
        POP  CX
        POP  BX
        POP  AX
        POP  BP
        RET  4

; COMPARE compares the names at DS:SI and ES:DI; the
; flags tell as after CMPSB. Registers are kept.
COMPARE PUSH CX
        PUSH SI
        PUSH DI
        MOV  CX,%NAMEMAX
        CLD
        REPE CMPSB
        POP  DI
        POP  SI
        POP  CX
        RET

; SHOW prints the caption at DX and the CX names of the
; table at BX, on one line.
SHOW    MOV  AH,9
        INT  21
        MOV  SI,BX
SHOW1   MOV  DL,20
        MOV  AH,2
        INT  21
        LODSW               ; the address of the next name
        MOV  DX,AX
        MOV  AH,9
        INT  21
        LOOP %SHOW1
        MOV  DX,%CRLF
        MOV  AH,9
        INT  21
        RET
