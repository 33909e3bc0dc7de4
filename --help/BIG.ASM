; A generated program of the usual DOS shape, for the whole-process
; benchmark of asm88: data, procedures, messages, main.

CR      = 0D                ; carriage return
LF      = 0A                ; line feed
BUFLEN  = 40                ; bytes of each buffer
MAXITEM = 20                ; entries of a table
ESCKEY  = 1B                ; the escape key

        .ORG 100
        JMP  NEAR %MAIN

; Variables
V001    .DW  54EB           ; sector count
V002    .DW  0DE76          ; option print
V003    .DW  9377           ; menu open
V004    .DW  8511           ; line field
V005    .DW  3E18           ; sort save
V006    .DW  9369           ; print window
V007    .DW  4260           ; insert write
V008    .DW  9088           ; clock cursor
V009    .DW  49EA           ; total row
V010    .DW  0D2D           ; read status
V011    .DW  0F888          ; printer page
V012    .DW  5186           ; line buffer
V013    .DW  0C0F3          ; value status
V014    .DW  0B60B          ; column entry
V015    .DW  0DEE0          ; insert timer
V016    .DW  9BDA           ; block print
V017    .DW  0BDA2          ; field offset
V018    .DW  6534           ; printer value
V019    .DW  0C646          ; file file
V020    .DW  604C           ; save entry
V021    .DW  8E88           ; replace sector
V022    .DW  5DF            ; print write
V023    .DW  591E           ; entry value
V024    .DW  49EF           ; offset offset
V025    .DW  3CE9           ; merge file
V026    .DW  0DB8           ; window buffer
V027    .DW  0FC4F          ; item disk
V028    .DW  1A65           ; name disk
V029    .DW  0BAB8          ; sort disk
V030    .DW  2C19           ; load buffer
V031    .DW  58C0           ; sector window
V032    .DW  6268           ; page open
V033    .DW  26E9           ; delete segment
V034    .DW  0CF28          ; count printer
V035    .DW  22E5           ; sector open
V036    .DW  2CBE           ; row sort
V037    .DW  8570           ; clock save
V038    .DW  0A332          ; copy move
V039    .DW  0FA79          ; timer print
V040    .DW  7A67           ; record print
V041    .DW  0E722          ; screen line
V042    .DW  9970           ; delete item
V043    .DW  3A60           ; close close
V044    .DW  0E958          ; row load
V045    .DW  8428           ; buffer insert
V046    .DW  0FFE3          ; count block
V047    .DW  0C69           ; error field
V048    .DW  3E0A           ; save printer
V049    .DW  950B           ; printer table
V050    .DW  0F9EB          ; write menu
V051    .DW  0EBEB          ; device status
V052    .DW  0A2C4          ; page insert
V053    .DW  67EF           ; offset count
V054    .DW  0AFA4          ; copy replace
V055    .DW  0A9DF          ; device printer
V056    .DW  271            ; sector help
V057    .DW  1CAB           ; disk sort
V058    .DW  67C            ; read window
V059    .DW  878A           ; device menu
V060    .DW  3807           ; total device
V061    .DW  73A1           ; merge cursor
V062    .DW  0AC2F          ; sort window
V063    .DW  2F3B           ; device sector
V064    .DW  8F37           ; count menu
V065    .DW  0B475          ; disk count
V066    .DW  0B4AF          ; total delete
V067    .DW  689B           ; file cursor
V068    .DW  0E993          ; device print
V069    .DW  90D2           ; insert clock
V070    .DW  0CCD6          ; replace window
V071    .DW  8634           ; device sort
V072    .DW  7999           ; column timer
V073    .DW  7D20           ; item file
V074    .DW  51AC           ; status key
V075    .DW  7FED           ; printer entry
V076    .DW  2F8C           ; clock port
V077    .DW  0BA8           ; buffer key
V078    .DW  95CE           ; move record
V079    .DW  8C09           ; device column
V080    .DW  0FBE1          ; status clock
V081    .DW  931D           ; replace cursor
V082    .DW  0A9CE          ; merge time
V083    .DW  0A515          ; save port
V084    .DW  6333           ; sort copy
V085    .DW  0DC29          ; print cursor
V086    .DW  0E1D0          ; option timer
V087    .DW  0D382          ; table count
V088    .DW  7E44           ; error key
V089    .DW  79DD           ; disk load
V090    .DW  0FEE5          ; error open
V091    .DW  5463           ; option port
V092    .DW  0E7C3          ; segment page
V093    .DW  0EC24          ; option total
V094    .DW  70A2           ; menu item
V095    .DW  9F3F           ; offset count
V096    .DW  0ED1E          ; item segment
V097    .DW  423A           ; value print
V098    .DW  1FDB           ; help name
V099    .DW  51D6           ; total row
V100    .DW  0AD79          ; replace load
V101    .DW  0D193          ; status cursor
V102    .DW  3698           ; help copy
V103    .DW  1904           ; menu item
V104    .DW  254F           ; status print
V105    .DW  0F74C          ; field window
V106    .DW  0CA95          ; field load
V107    .DW  0CD83          ; table port
V108    .DW  0A96A          ; printer write
V109    .DW  7498           ; read block
V110    .DW  2CDC           ; copy row
V111    .DW  0FDE2          ; column port
V112    .DW  4FEC           ; offset replace
V113    .DW  0F3D8          ; row load
V114    .DW  50D1           ; offset clock
V115    .DW  0EA69          ; clock row
V116    .DW  219C           ; read table
V117    .DW  8515           ; insert search
V118    .DW  0DB21          ; disk column
V119    .DW  2F12           ; sector field
V120    .DW  3AEC           ; cursor cursor
V121    .DW  237A           ; help entry
V122    .DW  687D           ; file print
V123    .DW  3AA5           ; device option
V124    .DW  0C48E          ; status port
V125    .DW  3413           ; field print
V126    .DW  510D           ; file merge
V127    .DW  77F3           ; printer replace
V128    .DW  0F8D0          ; error page
V129    .DW  9ACD           ; printer total
V130    .DW  0DBF           ; write sector
V131    .DW  347D           ; clock key
V132    .DW  0C19D          ; timer name
V133    .DW  933            ; delete read
V134    .DW  51EA           ; file open
V135    .DW  0A0B           ; status disk
V136    .DW  0F216          ; help time
V137    .DW  55A5           ; load open
V138    .DW  2FA6           ; replace file
V139    .DW  173D           ; window record
V140    .DW  28A0           ; merge value
V141    .DW  0E1BB          ; count offset
V142    .DW  1131           ; move block
V143    .DW  40F3           ; block port
V144    .DW  0C009          ; entry insert
V145    .DW  0B95A          ; delete save
V146    .DW  0C337          ; screen field
V147    .DW  0F717          ; save search
V148    .DW  0DF60          ; copy item
V149    .DW  0E21F          ; delete buffer
V150    .DW  0EAC9          ; screen search
V151    .DW  0EA2F          ; close cursor
V152    .DW  0F25D          ; merge clock
V153    .DW  1A8C           ; screen count
V154    .DW  39C3           ; block option
V155    .DW  0F037          ; device count
V156    .DW  0FEA3          ; field copy
V157    .DW  0D640          ; time screen
V158    .DW  6A40           ; offset merge
V159    .DW  65E9           ; value menu
V160    .DW  0B5F1          ; print insert
V161    .DW  61EE           ; cursor buffer
V162    .DW  0A93C          ; field open
V163    .DW  79F7           ; value screen
V164    .DW  0E2D           ; help sort
V165    .DW  1CA5           ; page search
V166    .DW  8D7E           ; file move
V167    .DW  6A7            ; page buffer
V168    .DW  0DCAA          ; window replace
V169    .DW  6BE4           ; field time
V170    .DW  0D7C9          ; file printer
V171    .DW  3C61           ; timer open
V172    .DW  927A           ; status entry
V173    .DW  7BC2           ; count write
V174    .DW  0BB4D          ; column offset
V175    .DW  8136           ; clock cursor
V176    .DW  18AE           ; name name
V177    .DW  0BB88          ; row table
V178    .DW  2118           ; field screen
V179    .DW  0CB84          ; timer count
V180    .DW  20E8           ; time write
V181    .DW  3C42           ; clock insert
V182    .DW  88E7           ; print record
V183    .DW  1A35           ; name timer
V184    .DW  528A           ; drive clock
V185    .DW  35D0           ; screen menu
V186    .DW  0E5DF          ; line disk
V187    .DW  0FF86          ; port print
V188    .DW  2B8A           ; device option
V189    .DW  8A42           ; save help
V190    .DW  0F0D5          ; total print

; Jump tables, filled with procedures written later
T01     .DW  %P123,%P145,%P133,%P153
        .DW  %P039,%P137,%P141,%P127
T02     .DW  %P043,%P046,%P209,%P116
        .DW  %P193,%P068,%P024,%P169
T03     .DW  %P205,%P102,%P046,%P115
        .DW  %P201,%P018,%P146,%P151
T04     .DW  %P010,%P164,%P042,%P036
        .DW  %P007,%P162,%P013,%P045
T05     .DW  %P086,%P032,%P171,%P077
        .DW  %P099,%P042,%P085,%P044
T06     .DW  %P168,%P173,%P044,%P203
        .DW  %P209,%P100,%P082,%P157
T07     .DW  %P099,%P140,%P157,%P107
        .DW  %P133,%P075,%P005,%P088
T08     .DW  %P126,%P037,%P003,%P147
        .DW  %P091,%P157,%P128,%P163
T09     .DW  %P024,%P169,%P041,%P132
        .DW  %P230,%P182,%P035,%P158
T10     .DW  %P057,%P108,%P170,%P065
        .DW  %P054,%P041,%P083,%P188
T11     .DW  %P092,%P235,%P218,%P027
        .DW  %P025,%P147,%P215,%P015
T12     .DW  %P075,%P113,%P042,%P067
        .DW  %P078,%P071,%P142,%P123

; Messages
S001    .DB  'Load delete segment key',%CR,%LF,'$'
S002    .DB  'Item page copy',%CR,%LF,'$'
S003    .DB  'Count help sector',%CR,%LF,'$'
S004    .DB  'Error print block',%CR,%LF,'$'
S005    .DB  'Merge delete save move',%CR,%LF,'$'
S006    .DB  'Cursor open name replace',%CR,%LF,'$'
S007    .DB  'Sort cursor move sort',%CR,%LF,'$'
S008    .DB  'Screen record value',%CR,%LF,'$'
S009    .DB  'Count file timer',%CR,%LF,'$'
S010    .DB  'Total sort',%CR,%LF,'$'
S011    .DB  'Option time table',%CR,%LF,'$'
S012    .DB  'Error column',%CR,%LF,'$'
S013    .DB  'Column window open copy',%CR,%LF,'$'
S014    .DB  'Window replace disk delete',%CR,%LF,'$'
S015    .DB  'Copy delete status',%CR,%LF,'$'
S016    .DB  'Print record read',%CR,%LF,'$'
S017    .DB  'Drive offset table',%CR,%LF,'$'
S018    .DB  'Write sector option',%CR,%LF,'$'
S019    .DB  'Timer disk clock port',%CR,%LF,'$'
S020    .DB  'Cursor write',%CR,%LF,'$'
S021    .DB  'Key key',%CR,%LF,'$'
S022    .DB  'Buffer delete menu clock',%CR,%LF,'$'
S023    .DB  'Segment date buffer',%CR,%LF,'$'
S024    .DB  'Column menu block',%CR,%LF,'$'
S025    .DB  'Menu column merge offset',%CR,%LF,'$'
S026    .DB  'Clock close screen',%CR,%LF,'$'
S027    .DB  'Date total',%CR,%LF,'$'
S028    .DB  'Sort file cursor count',%CR,%LF,'$'
S029    .DB  'Line open read',%CR,%LF,'$'
S030    .DB  'Drive printer item error',%CR,%LF,'$'
S031    .DB  'Record value page port',%CR,%LF,'$'
S032    .DB  'Date cursor port',%CR,%LF,'$'
S033    .DB  'Key table',%CR,%LF,'$'
S034    .DB  'Sector replace',%CR,%LF,'$'
S035    .DB  'Count file',%CR,%LF,'$'
S036    .DB  'Column print insert',%CR,%LF,'$'
S037    .DB  'Time sector column option',%CR,%LF,'$'
S038    .DB  'Insert row sort',%CR,%LF,'$'
S039    .DB  'Record timer delete sort',%CR,%LF,'$'
S040    .DB  'Menu disk',%CR,%LF,'$'
S041    .DB  'Read clock row print',%CR,%LF,'$'
S042    .DB  'Status write search',%CR,%LF,'$'
S043    .DB  'Count move',%CR,%LF,'$'
S044    .DB  'Item error',%CR,%LF,'$'
S045    .DB  'Merge delete',%CR,%LF,'$'
S046    .DB  'Table write error',%CR,%LF,'$'
S047    .DB  'Open field buffer',%CR,%LF,'$'
S048    .DB  'Segment page printer load',%CR,%LF,'$'
S049    .DB  'Block close',%CR,%LF,'$'
S050    .DB  'Merge disk',%CR,%LF,'$'
S051    .DB  'Record merge search clock',%CR,%LF,'$'
S052    .DB  'Buffer date close load',%CR,%LF,'$'
S053    .DB  'Move merge',%CR,%LF,'$'
S054    .DB  'Sort line copy time',%CR,%LF,'$'
S055    .DB  'Row timer total sector',%CR,%LF,'$'
S056    .DB  'Close clock value device',%CR,%LF,'$'
S057    .DB  'Cursor read record',%CR,%LF,'$'
S058    .DB  'Disk load copy block',%CR,%LF,'$'
S059    .DB  'Buffer table',%CR,%LF,'$'
S060    .DB  'Merge item close move',%CR,%LF,'$'
S061    .DB  'Status entry read',%CR,%LF,'$'
S062    .DB  'Buffer cursor total',%CR,%LF,'$'
S063    .DB  'Field close replace timer',%CR,%LF,'$'
S064    .DB  'Entry replace line column',%CR,%LF,'$'
S065    .DB  'Total window',%CR,%LF,'$'
S066    .DB  'Table copy name',%CR,%LF,'$'
S067    .DB  'Write merge',%CR,%LF,'$'
S068    .DB  'Search cursor',%CR,%LF,'$'
S069    .DB  'Timer segment',%CR,%LF,'$'
S070    .DB  'Option option',%CR,%LF,'$'
S071    .DB  'Drive disk segment device',%CR,%LF,'$'
S072    .DB  'Insert time',%CR,%LF,'$'
S073    .DB  'Item help close buffer',%CR,%LF,'$'
S074    .DB  'Save device date printer',%CR,%LF,'$'
S075    .DB  'Window port device time',%CR,%LF,'$'
S076    .DB  'Save sort replace',%CR,%LF,'$'
S077    .DB  'Line print',%CR,%LF,'$'
S078    .DB  'Device clock option save',%CR,%LF,'$'
S079    .DB  'Print row value help',%CR,%LF,'$'
S080    .DB  'Entry printer option',%CR,%LF,'$'
S081    .DB  'Date search close',%CR,%LF,'$'
S082    .DB  'File status segment',%CR,%LF,'$'
S083    .DB  'Disk cursor open',%CR,%LF,'$'
S084    .DB  'Save block move delete',%CR,%LF,'$'
S085    .DB  'Block screen status',%CR,%LF,'$'
S086    .DB  'Save device',%CR,%LF,'$'
S087    .DB  'Read block copy',%CR,%LF,'$'
S088    .DB  'Open save',%CR,%LF,'$'
S089    .DB  'Line clock move insert',%CR,%LF,'$'
S090    .DB  'Cursor option copy search',%CR,%LF,'$'
S091    .DB  'Cursor search',%CR,%LF,'$'
S092    .DB  'Time merge timer',%CR,%LF,'$'
S093    .DB  'Block write',%CR,%LF,'$'
S094    .DB  'Merge time',%CR,%LF,'$'
S095    .DB  'Entry clock',%CR,%LF,'$'
S096    .DB  'Printer drive',%CR,%LF,'$'
S097    .DB  'Key total',%CR,%LF,'$'
S098    .DB  'Replace clock count',%CR,%LF,'$'
S099    .DB  'Sector save printer',%CR,%LF,'$'
S100    .DB  'Segment status',%CR,%LF,'$'
S101    .DB  'Print cursor',%CR,%LF,'$'
S102    .DB  'Open table record',%CR,%LF,'$'
S103    .DB  'Page buffer screen close',%CR,%LF,'$'
S104    .DB  'Help file field row',%CR,%LF,'$'
S105    .DB  'Item drive date cursor',%CR,%LF,'$'
S106    .DB  'Disk print',%CR,%LF,'$'
S107    .DB  'Load device',%CR,%LF,'$'
S108    .DB  'Load printer file key',%CR,%LF,'$'
S109    .DB  'Clock save page search',%CR,%LF,'$'
S110    .DB  'Buffer error menu record',%CR,%LF,'$'
S111    .DB  'Help load',%CR,%LF,'$'
S112    .DB  'Value timer search value',%CR,%LF,'$'
S113    .DB  'Sector buffer',%CR,%LF,'$'
S114    .DB  'Delete load',%CR,%LF,'$'
S115    .DB  'Save value move row',%CR,%LF,'$'
S116    .DB  'Error write block offset',%CR,%LF,'$'
S117    .DB  'Copy screen copy',%CR,%LF,'$'
S118    .DB  'Status block buffer',%CR,%LF,'$'
S119    .DB  'Disk buffer name count',%CR,%LF,'$'
S120    .DB  'Date value status table',%CR,%LF,'$'
S121    .DB  'Name sort block',%CR,%LF,'$'
S122    .DB  'Item move move file',%CR,%LF,'$'
S123    .DB  'Line replace clock',%CR,%LF,'$'
S124    .DB  'Record close key',%CR,%LF,'$'
S125    .DB  'Value segment',%CR,%LF,'$'
S126    .DB  'Print clock block key',%CR,%LF,'$'
S127    .DB  'Close name',%CR,%LF,'$'
S128    .DB  'Delete device',%CR,%LF,'$'
S129    .DB  'Error merge',%CR,%LF,'$'
S130    .DB  'Replace file',%CR,%LF,'$'

; Buffers
BUF1    .DB  0 R %BUFLEN
BUF2    .DB  0 R %BUFLEN
BUF3    .DB  0 R %BUFLEN
BUF4    .DB  0 R %BUFLEN
BUF5    .DB  0 R %BUFLEN
BUF6    .DB  0 R %BUFLEN

; Procedures

; P001 - entry the copy load
; Entry: the close on the stack. Exit: AX the key.
P001    PUSH SI
        PUSH DX
; show the message (save)
        MOV  DX,%S023
        MOV  AH,09
        INT  21             ; print the message
; read a key and echo it (replace)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; work out the new value (date)
        MOV  AX,[%V096]
        SUB  AX,BX
        OR   AX,80
        SHL  AX,1
        MOV  [%V186],AX
; copy the buffer (page)
        MOV  SI,%BUF1
        MOV  DI,%BUF4
        MOV  CX,0021
        CLD
        REP  MOVSB
        POP  DX
        POP  SI
        RET  2              ; and the parameter

; P002 - window the file search
; Entry: the replace on the stack. Exit: AX the printer.
P002    PUSH CX
        PUSH SI
        PUSH BX
; convert the text (block)
        MOV  SI,%S160
        MOV  DI,SI
        MOV  CX,0042
L001    LODSB
        CMP  AL,'0'
        JB   %L002
        CMP  AL,'9'
        JA   %L002
        XOR  AL,20
L002    STOSB
        LOOP %L001
; hand it on (open)
        MOV  AX,0062
        PUSH AX
        CALL %P224
; work out the new value (error)
        MOV  SI,[%V126]
        XOR  SI,DX
        ADD  SI,0F
        SHL  SI,1
        MOV  [%V126],SI
        POP  BX
        POP  SI
        POP  CX
        RET  2              ; and the parameter

; P003 - save the delete load
; Entry: the merge on the stack. Exit: AX the item.
P003    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH SI
        PUSH BX
; copy the buffer (open)
        MOV  SI,%BUF5
        MOV  DI,%BUF2
        MOV  CX,003C
        CLD
        REP  MOVSB
; read a key and echo it (total)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; work out the new value (count)
        MOV  DX,[%V170]
        AND  DX,SI
        OR   DX,0F
        SHL  DX,1
        MOV  [%V145],DX
        POP  BX
        POP  SI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P004 - status the merge line
; Entry: the copy on the stack. Exit: AX the date.
P004    PUSH DX
; copy the buffer (field)
        MOV  SI,%BUF3
        MOV  DI,%BUF5
        MOV  CX,0030
        CLD
        REP  MOVSB
; copy the buffer (clock)
        MOV  SI,%BUF3
        MOV  DI,%BUF5
        MOV  CX,0007
        CLD
        REP  MOVSB
; work out the new value (line)
        MOV  SI,[%V088]
        OR   SI,DX
        AND  SI,0FF00
        SHL  SI,1
        MOV  [%V144],SI
        POP  DX
        RET  2              ; and the parameter

; P005 - file the block device
; Entry: the column on the stack. Exit: AX the field.
P005    PUSH DI
        PUSH SI
; keep the address bytes (column)
        MOV  AL,%<S108
        MOV  AH,%>S108
        MOV  BYTE PTR [%V075],AL
        TEST BYTE PTR [%V075],80
        JZ   %L003
        NEG  AX
L003    CBW
; print the number in decimal (delete)
        MOV  AX,[%V081]
        MOV  BX,000A
        XOR  CX,CX
L004    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L004
L005    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L005
; convert the text (clock)
        MOV  SI,%S151
        MOV  DI,SI
        MOV  CX,001D
L006    LODSB
        CMP  AL,'0'
        JB   %L007
        CMP  AL,'9'
        JA   %L007
        ADD  AL,20
L007    STOSB
        LOOP %L006
; read a key and echo it (field)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  SI
        POP  DI
        RET  2              ; and the parameter

; P006 - error the option sort
; Entry: the name on the stack. Exit: AX the merge.
P006    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
; print the number in decimal (sort)
        MOV  AX,[%V176]
        MOV  BX,000A
        XOR  CX,CX
L008    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L008
L009    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L009
; hand it on (date)
        MOV  CX,00A7
        PUSH CX
        CALL %P187
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P007 - cursor the option record
; Entry: the table on the stack. Exit: AX the print.
P007    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH BX
        PUSH DX
; hand it on (screen)
        MOV  CX,007A
        PUSH CX
        CALL %P002
; convert the text (menu)
        MOV  SI,%S103
        MOV  DI,SI
        MOV  CX,0010
L010    LODSB
        CMP  AL,'0'
        JB   %L011
        CMP  AL,'9'
        JA   %L011
        SUB  AL,20
L011    STOSB
        LOOP %L010
; convert the text (delete)
        MOV  SI,%S063
        MOV  DI,SI
        MOV  CX,0013
L012    LODSB
        CMP  AL,61
        JB   %L013
        CMP  AL,7A
        JA   %L013
        ADD  AL,20
L013    STOSB
        LOOP %L012
        POP  DX
        POP  BX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P008 - open the replace copy
; Entry: the field on the stack. Exit: AX the offset.
P008    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH BX
; convert the text (field)
        MOV  SI,%S094
        MOV  DI,SI
        MOV  CX,0041
L014    LODSB
        CMP  AL,'A'
        JB   %L015
        CMP  AL,'F'
        JA   %L015
        ADD  AL,20
L015    STOSB
        LOOP %L014
; copy the buffer (block)
        MOV  SI,%BUF3
        MOV  DI,%BUF1
        MOV  CX,0029
        CLD
        REP  MOVSB
; copy the buffer (table)
        MOV  SI,%BUF3
        MOV  DI,%BUF6
        MOV  CX,003B
        CLD
        REP  MOVSB
        POP  BX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P009 - block the table table
; Entry: the menu on the stack. Exit: AX the table.
P009    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
; count, and wrap at the limit (copy)
        INC  WORD PTR [%V022]
        MOV  AX,[%V022]
        CMP  AX,3E8
        JB   %L016
        MOV  WORD PTR [%V022],0000
L016
; copy the buffer (clock)
        MOV  SI,%BUF3
        MOV  DI,%BUF1
        MOV  CX,000F
        CLD
        REP  MOVSB
; work out the new value (buffer)
        MOV  DX,[%V152]
        AND  DX,BX
        ADD  DX,0F
        SHL  DX,1
        MOV  [%V090],DX
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P010 - date the sort row
; Entry: the replace on the stack. Exit: AX the total.
P010    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH CX
; copy the buffer (close)
        MOV  SI,%BUF2
        MOV  DI,%BUF6
        MOV  CX,0008
        CLD
        REP  MOVSB
; copy the buffer (drive)
        MOV  SI,%BUF2
        MOV  DI,%BUF1
        MOV  CX,001E
        CLD
        REP  MOVSB
        POP  CX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P011 - status the copy date
; Entry: the record on the stack. Exit: AX the total.
P011    PUSH DX
        PUSH DI
; call the handler from the table (delete)
        MOV  BX,[%V092]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T05]
; work out the new value (insert)
        MOV  SI,[%V175]
        OR   SI,AX
        ADD  SI,2
        SHL  SI,1
        MOV  [%V117],SI
; count, and wrap at the limit (value)
        INC  WORD PTR [%V083]
        MOV  AX,[%V083]
        CMP  AX,64
        JB   %L017
        MOV  WORD PTR [%V083],0000
L017
; show the message (count)
        MOV  DX,%S169
        MOV  AH,09
        INT  21             ; print the message
        POP  DI
        POP  DX
        RET  2              ; and the parameter

; P012 - date the replace drive
; Entry: the merge on the stack. Exit: AX the line.
P012    PUSH CX
        PUSH BX
; read a key and echo it (file)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; show the message (save)
        MOV  DX,%S004
        MOV  AH,09
        INT  21             ; print the message
; hand it on (write)
        MOV  CX,00DF
        PUSH CX
        CALL %P195
; show the message (sort)
        MOV  DX,%S096
        MOV  AH,09
        INT  21             ; print the message
        POP  BX
        POP  CX
        RET  2              ; and the parameter

; P013 - timer the table open
; Entry: the drive on the stack. Exit: AX the device.
P013    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH DI
        PUSH BX
; call the handler from the table (error)
        MOV  BX,[%V010]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T09]
; work out the new value (cursor)
        MOV  SI,[%V103]
        AND  SI,DX
        ADD  SI,0FF00
        MOV  [%V159],SI
; work out the new value (port)
        MOV  BX,[%V177]
        ADD  BX,DX
        AND  BX,80
        SHL  BX,1
        MOV  [%V041],BX
; keep the address bytes (clock)
        MOV  AL,%<S113
        MOV  AH,%>S113
        MOV  BYTE PTR [%V158],AL
        TEST BYTE PTR [%V158],80
        JZ   %L018
        NEG  AX
L018    CBW
        POP  BX
        POP  DI
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P014 - column the status open
; Entry: the screen on the stack. Exit: AX the segment.
P014    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
; work out the new value (value)
        MOV  SI,[%V062]
        AND  SI,DX
        OR   SI,1
        SHL  SI,1
        MOV  [%V143],SI
; convert the text (key)
        MOV  SI,%S082
        MOV  DI,SI
        MOV  CX,000C
L019    LODSB
        CMP  AL,'0'
        JB   %L020
        CMP  AL,'9'
        JA   %L020
        XOR  AL,20
L020    STOSB
        LOOP %L019
; read a key and echo it (window)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; print the number in decimal (entry)
        MOV  AX,[%V099]
        MOV  BX,000A
        XOR  CX,CX
L021    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L021
L022    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L022
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P015 - drive the screen search
; Entry: the item on the stack. Exit: AX the timer.
P015    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH SI
; one way or the other (record)
        CMP  CX,26
        JLE  %L023
        MOV  BX,0FCCB
        PUSH BX
        CALL %P086
        JMP  NEAR %L024
L023    XOR  BX,BX
        ADD  BX,0F
L024
; work out the new value (close)
        MOV  BX,[%V147]
        OR   BX,DX
        SUB  BX,0F
        SHL  BX,1
        MOV  [%V044],BX
; read a key and echo it (count)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; wait for a key, counting (entry)
L025    MOV  AH,01
        INT  16
        JNZ  %L026
        INC  WORD PTR [%V092]
        JMP  %L025
L026    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
        POP  SI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P016 - time the merge clock
; Entry: the file on the stack. Exit: AX the sort.
P016    PUSH DX
        PUSH DI
; work out the new value (row)
        MOV  DX,[%V145]
        XOR  DX,BX
        OR   DX,100
        MOV  [%V015],DX
; convert the text (close)
        MOV  SI,%S166
        MOV  DI,SI
        MOV  CX,000A
L027    LODSB
        CMP  AL,'A'
        JB   %L028
        CMP  AL,'F'
        JA   %L028
        XOR  AL,20
L028    STOSB
        LOOP %L027
; wait for a key, counting (segment)
L029    MOV  AH,01
        INT  16
        JNZ  %L030
        INC  WORD PTR [%V063]
        JMP  %L029
L030    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; call the handler from the table (search)
        MOV  BX,[%V018]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T10]
        POP  DI
        POP  DX
        RET  2              ; and the parameter

; P017 - sector the name merge
; Entry: the count on the stack. Exit: AX the window.
P017    PUSH DI
        PUSH BX
        PUSH SI
; convert the text (read)
        MOV  SI,%S081
        MOV  DI,SI
        MOV  CX,004B
L031    LODSB
        CMP  AL,61
        JB   %L032
        CMP  AL,7A
        JA   %L032
        SUB  AL,20
L032    STOSB
        LOOP %L031
; keep the address bytes (close)
        MOV  AL,%<S065
        MOV  AH,%>S065
        MOV  BYTE PTR [%V045],AL
        TEST BYTE PTR [%V045],80
        JZ   %L033
        NEG  AX
L033    CBW
; convert the text (record)
        MOV  SI,%BUF3
        MOV  DI,SI
        MOV  CX,0034
L034    LODSB
        CMP  AL,'0'
        JB   %L035
        CMP  AL,'9'
        JA   %L035
        XOR  AL,20
L035    STOSB
        LOOP %L034
        POP  SI
        POP  BX
        POP  DI
        RET  2              ; and the parameter

; P018 - drive the port drive
; Entry: the help on the stack. Exit: AX the read.
P018    PUSH BX
        PUSH SI
        PUSH DX
; count, and wrap at the limit (read)
        INC  WORD PTR [%V029]
        MOV  AX,[%V029]
        CMP  AX,7FFF
        JL   %L036
        MOV  WORD PTR [%V029],0000
L036
; hand it on (status)
        MOV  CX,0096
        PUSH CX
        CALL %P012
; one way or the other (merge)
        CMP  AL,41
        JAE  %L037
        MOV  DX,3292
        PUSH DX
        CALL %P062
        JMP  NEAR %L038
L037    XOR  BX,BX
        ADD  BX,1E
L038    POP  DX
        POP  SI
        POP  BX
        RET  2              ; and the parameter

; P019 - line the timer error
; Entry: the page on the stack. Exit: AX the device.
P019    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH BX
        PUSH CX
; copy the buffer (timer)
        MOV  SI,%BUF1
        MOV  DI,%BUF4
        MOV  CX,001A
        CLD
        REP  MOVSB
; one way or the other (timer)
        CMP  CX,49
        JA   %L039
        MOV  BX,3E32
        PUSH BX
        CALL %P220
        JMP  NEAR %L040
L039    XOR  BX,BX
        ADD  BX,3D
L040
; copy the buffer (replace)
        MOV  SI,%BUF2
        MOV  DI,%BUF6
        MOV  CX,001B
        CLD
        REP  MOVSB
; wait for a key, counting (read)
L041    MOV  AH,01
        INT  16
        JNZ  %L042
        INC  WORD PTR [%V133]
        JMP  %L041
L042    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
        POP  CX
        POP  BX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P020 - file the help clock
; Entry: the page on the stack. Exit: AX the sort.
P020    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH DX
        PUSH CX
; show the message (search)
        MOV  DX,%S016
        MOV  AH,09
        INT  21             ; print the message
; read a key and echo it (search)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; copy the buffer (column)
        MOV  SI,%BUF1
        MOV  DI,%BUF6
        MOV  CX,001F
        CLD
        REP  MOVSB
        POP  CX
        POP  DX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P021 - record the time load
; Entry: the drive on the stack. Exit: AX the write.
P021    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
; hand it on (option)
        MOV  AX,00D8
        PUSH AX
        CALL %P016
; hand it on (name)
        MOV  CX,0044
        PUSH CX
        CALL %P194
; work out the new value (search)
        MOV  AX,[%V029]
        OR   AX,DX
        SUB  AX,0FF00
        SHL  AX,1
        MOV  [%V151],AX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P022 - entry the device total
; Entry: the printer on the stack. Exit: AX the help.
P022    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH CX
; work out the new value (entry)
        MOV  BX,[%V141]
        ADD  BX,AX
        ADD  BX,0FF00
        MOV  [%V158],BX
; copy the buffer (save)
        MOV  SI,%BUF1
        MOV  DI,%BUF5
        MOV  CX,0007
        CLD
        REP  MOVSB
; one way or the other (file)
        CMP  CX,46
        JA   %L043
        MOV  DX,0A495
        PUSH DX
        CALL %P223
        JMP  NEAR %L044
L043    XOR  BX,BX
        ADD  BX,28
L044    POP  CX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P023 - move the close file
; Entry: the screen on the stack. Exit: AX the write.
P023    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH SI
        PUSH BX
; call the handler from the table (block)
        MOV  BX,[%V033]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T10]
; read a key and echo it (menu)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; copy the buffer (sector)
        MOV  SI,%BUF5
        MOV  DI,%BUF3
        MOV  CX,0006
        CLD
        REP  MOVSB
; copy the buffer (drive)
        MOV  SI,%BUF6
        MOV  DI,%BUF1
        MOV  CX,001B
        CLD
        REP  MOVSB
        POP  BX
        POP  SI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P024 - row the row copy
; Entry: the delete on the stack. Exit: AX the entry.
P024    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH DI
; wait for a key, counting (read)
L045    MOV  AH,01
        INT  16
        JNZ  %L046
        INC  WORD PTR [%V115]
        JMP  %L045
L046    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; call the handler from the table (block)
        MOV  BX,[%V109]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T06]
        POP  DI
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P025 - count the port clock
; Entry: the row on the stack. Exit: AX the screen.
P025    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
; keep the address bytes (total)
        MOV  AL,%<S072
        MOV  AH,%>S072
        MOV  BYTE PTR [%V169],AL
        TEST BYTE PTR [%V169],80
        JZ   %L047
        NEG  AX
L047    CBW
; print the number in decimal (time)
        MOV  AX,[%V133]
        MOV  BX,000A
        XOR  CX,CX
L048    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L048
L049    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L049
; hand it on (date)
        MOV  CX,0063
        PUSH CX
        CALL %P209
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P026 - page the screen entry
; Entry: the close on the stack. Exit: AX the offset.
P026    PUSH DI
        PUSH DX
        PUSH CX
; one way or the other (replace)
        CMP  AX,45
        JLE  %L050
        MOV  BX,726C
        PUSH BX
        CALL %P173
        JMP  NEAR %L051
L050    XOR  BX,BX
        ADD  BX,21
L051
; keep the address bytes (sector)
        MOV  AL,%<S104
        MOV  AH,%>S104
        MOV  BYTE PTR [%V059],AL
        TEST BYTE PTR [%V059],80
        JZ   %L052
        NEG  AX
L052    CBW
        POP  CX
        POP  DX
        POP  DI
        RET  2              ; and the parameter

; P027 - device the delete drive
; Entry: the window on the stack. Exit: AX the merge.
P027    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
; hand it on (line)
        MOV  AX,00BE
        PUSH AX
        CALL %P043
; work out the new value (item)
        MOV  BX,[%V101]
        XOR  BX,AX
        SUB  BX,0F
        MOV  [%V134],BX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P028 - print the count time
; Entry: the port on the stack. Exit: AX the read.
P028    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
; call the handler from the table (write)
        MOV  BX,[%V119]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T09]
; call the handler from the table (column)
        MOV  BX,[%V156]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T11]
; read a key and echo it (time)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P029 - copy the move screen
; Entry: the read on the stack. Exit: AX the status.
P029    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH DI
        PUSH SI
; print the number in decimal (save)
        MOV  AX,[%V034]
        MOV  BX,000A
        XOR  CX,CX
L053    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L053
L054    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L054
; hand it on (value)
        MOV  CX,00C3
        PUSH CX
        CALL %P196
; hand it on (name)
        MOV  AX,00CB
        PUSH AX
        CALL %P165
        POP  SI
        POP  DI
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P030 - search the count drive
; Entry: the help on the stack. Exit: AX the menu.
P030    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH CX
; one way or the other (error)
        CMP  BL,7D
        JNE  %L055
        MOV  BX,37DE
        PUSH BX
        CALL %P011
        JMP  NEAR %L056
L055    XOR  BX,BX
        ADD  BX,1
L056
; work out the new value (item)
        MOV  AX,[%V180]
        ADD  AX,BX
        ADD  AX,0FF00
        SHL  AX,1
        MOV  [%V096],AX
        POP  CX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P031 - printer the delete clock
; Entry: the window on the stack. Exit: AX the device.
P031    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
        PUSH CX
; print the number in decimal (port)
        MOV  AX,[%V078]
        MOV  BX,000A
        XOR  CX,CX
L057    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L057
L058    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L058
; keep the address bytes (screen)
        MOV  AL,%<S064
        MOV  AH,%>S064
        MOV  BYTE PTR [%V037],AL
        TEST BYTE PTR [%V037],80
        JZ   %L059
        NEG  AX
L059    CBW
; wait for a key, counting (close)
L060    MOV  AH,01
        INT  16
        JNZ  %L061
        INC  WORD PTR [%V097]
        JMP  %L060
L061    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
        POP  CX
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P032 - offset the disk timer
; Entry: the status on the stack. Exit: AX the timer.
P032    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
; call the handler from the table (page)
        MOV  BX,[%V053]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T04]
; work out the new value (row)
        MOV  BX,[%V090]
        SUB  BX,SI
        OR   BX,80
        SHL  BX,1
        MOV  [%V108],BX
; read a key and echo it (total)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P033 - file the load printer
; Entry: the row on the stack. Exit: AX the item.
P033    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
; count, and wrap at the limit (cursor)
        INC  WORD PTR [%V002]
        MOV  AX,[%V002]
        CMP  AX,64
        JL   %L062
        MOV  WORD PTR [%V002],0000
L062
; show the message (field)
        MOV  DX,%S056
        MOV  AH,09
        INT  21             ; print the message
; print the number in decimal (record)
        MOV  AX,[%V048]
        MOV  BX,000A
        XOR  CX,CX
L063    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L063
L064    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L064
; hand it on (load)
        MOV  CX,00B7
        PUSH CX
        CALL %P091
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P034 - clock the block field
; Entry: the block on the stack. Exit: AX the record.
P034    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
; convert the text (field)
        MOV  SI,%S016
        MOV  DI,SI
        MOV  CX,0041
L065    LODSB
        CMP  AL,61
        JB   %L066
        CMP  AL,7A
        JA   %L066
        SUB  AL,20
L066    STOSB
        LOOP %L065
; count, and wrap at the limit (status)
        INC  WORD PTR [%V008]
        MOV  AX,[%V008]
        CMP  AX,10
        JBE  %L067
        MOV  WORD PTR [%V008],0000
L067
; hand it on (value)
        MOV  CX,00A2
        PUSH CX
        CALL %P156
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P035 - name the field row
; Entry: the menu on the stack. Exit: AX the file.
P035    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH BX
        PUSH DX
; keep the address bytes (move)
        MOV  AL,%<S141
        MOV  AH,%>S141
        MOV  BYTE PTR [%V032],AL
        TEST BYTE PTR [%V032],80
        JZ   %L068
        NEG  AX
L068    CBW
; one way or the other (block)
        CMP  AL,1A
        JLE  %L069
        MOV  BX,8740
        PUSH BX
        CALL %P204
        JMP  NEAR %L070
L069    XOR  BX,BX
        ADD  BX,1F
L070    POP  DX
        POP  BX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P036 - merge the copy printer
; Entry: the value on the stack. Exit: AX the close.
P036    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH CX
; copy the buffer (table)
        MOV  SI,%BUF5
        MOV  DI,%BUF3
        MOV  CX,0027
        CLD
        REP  MOVSB
; show the message (menu)
        MOV  DX,%S130
        MOV  AH,09
        INT  21             ; print the message
        POP  CX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P037 - line the replace page
; Entry: the open on the stack. Exit: AX the timer.
P037    PUSH SI
; work out the new value (segment)
        MOV  SI,[%V142]
        XOR  SI,DX
        AND  SI,2
        MOV  [%V068],SI
; count, and wrap at the limit (timer)
        INC  WORD PTR [%V148]
        MOV  AX,[%V148]
        CMP  AX,7FFF
        JB   %L071
        MOV  WORD PTR [%V148],0000
L071    POP  SI
        RET  2              ; and the parameter

; P038 - move the delete merge
; Entry: the help on the stack. Exit: AX the table.
P038    PUSH DX
        PUSH DI
        PUSH CX
; convert the text (segment)
        MOV  SI,%S144
        MOV  DI,SI
        MOV  CX,0014
L072    LODSB
        CMP  AL,'0'
        JB   %L073
        CMP  AL,'9'
        JA   %L073
        XOR  AL,20
L073    STOSB
        LOOP %L072
; wait for a key, counting (window)
L074    MOV  AH,01
        INT  16
        JNZ  %L075
        INC  WORD PTR [%V183]
        JMP  %L074
L075    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; print the number in decimal (column)
        MOV  AX,[%V070]
        MOV  BX,000A
        XOR  CX,CX
L076    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L076
L077    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L077
; show the message (segment)
        MOV  DX,%S080
        MOV  AH,09
        INT  21             ; print the message
        POP  CX
        POP  DI
        POP  DX
        RET  2              ; and the parameter

; P039 - delete the read table
; Entry: the replace on the stack. Exit: AX the device.
P039    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH SI
        PUSH DI
; work out the new value (menu)
        MOV  SI,[%V118]
        AND  SI,DX
        SUB  SI,80
        MOV  [%V081],SI
; keep the address bytes (screen)
        MOV  AL,%<S061
        MOV  AH,%>S061
        MOV  BYTE PTR [%V087],AL
        TEST BYTE PTR [%V087],80
        JZ   %L078
        NEG  AX
L078    CBW
; read a key and echo it (sort)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  DI
        POP  SI
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P040 - status the search item
; Entry: the print on the stack. Exit: AX the move.
P040    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH SI
; work out the new value (copy)
        MOV  SI,[%V075]
        AND  SI,BX
        OR   SI,80
        MOV  [%V009],SI
; count, and wrap at the limit (close)
        INC  WORD PTR [%V007]
        MOV  AX,[%V007]
        CMP  AX,3E8
        JBE  %L079
        MOV  WORD PTR [%V007],0000
L079
; copy the buffer (key)
        MOV  SI,%BUF4
        MOV  DI,%BUF1
        MOV  CX,0028
        CLD
        REP  MOVSB
; count, and wrap at the limit (line)
        INC  WORD PTR [%V141]
        MOV  AX,[%V141]
        CMP  AX,%MAXITEM
        JL   %L080
        MOV  WORD PTR [%V141],0000
L080    POP  SI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P041 - file the page file
; Entry: the record on the stack. Exit: AX the field.
P041    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
        PUSH DI
; print the number in decimal (device)
        MOV  AX,[%V014]
        MOV  BX,000A
        XOR  CX,CX
L081    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L081
L082    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L082
; convert the text (name)
        MOV  SI,%S134
        MOV  DI,SI
        MOV  CX,0043
L083    LODSB
        CMP  AL,'0'
        JB   %L084
        CMP  AL,'9'
        JA   %L084
        ADD  AL,20
L084    STOSB
        LOOP %L083
        POP  DI
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P042 - disk the page screen
; Entry: the value on the stack. Exit: AX the buffer.
P042    PUSH BX
        PUSH CX
; count, and wrap at the limit (disk)
        INC  WORD PTR [%V090]
        MOV  AX,[%V090]
        CMP  AX,64
        JL   %L085
        MOV  WORD PTR [%V090],0000
L085
; convert the text (screen)
        MOV  SI,%S029
        MOV  DI,SI
        MOV  CX,004A
L086    LODSB
        CMP  AL,'0'
        JB   %L087
        CMP  AL,'9'
        JA   %L087
        SUB  AL,20
L087    STOSB
        LOOP %L086
; hand it on (buffer)
        MOV  AX,00BC
        PUSH AX
        CALL %P235
        POP  CX
        POP  BX
        RET  2              ; and the parameter

; P043 - entry the time record
; Entry: the option on the stack. Exit: AX the cursor.
P043    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
; call the handler from the table (timer)
        MOV  BX,[%V035]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T07]
; call the handler from the table (device)
        MOV  BX,[%V020]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T05]
; convert the text (field)
        MOV  SI,%S034
        MOV  DI,SI
        MOV  CX,0038
L088    LODSB
        CMP  AL,'0'
        JB   %L089
        CMP  AL,'9'
        JA   %L089
        XOR  AL,20
L089    STOSB
        LOOP %L088
; one way or the other (replace)
        CMP  AX,3D
        JE   %L090
        MOV  BX,0EDD1
        PUSH BX
        CALL %P089
        JMP  NEAR %L091
L090    XOR  BX,BX
        ADD  BX,3A
L091    POP  BX
        POP  BP
        RET  2              ; and the parameter

; P044 - merge the record open
; Entry: the value on the stack. Exit: AX the save.
P044    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH DX
; read a key and echo it (key)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; work out the new value (save)
        MOV  BX,[%V079]
        OR   BX,DX
        AND  BX,0F
        SHL  BX,1
        MOV  [%V151],BX
; one way or the other (option)
        CMP  AX,7D
        JAE  %L092
        MOV  BX,7DF9
        PUSH BX
        CALL %P098
        JMP  NEAR %L093
L092    XOR  BX,BX
        ADD  BX,20
L093
; show the message (load)
        MOV  DX,%S137
        MOV  AH,09
        INT  21             ; print the message
        POP  DX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P045 - line the status help
; Entry: the block on the stack. Exit: AX the sort.
P045    PUSH DX
        PUSH CX
; work out the new value (device)
        MOV  BX,[%V167]
        AND  BX,DX
        ADD  BX,2
        MOV  [%V159],BX
; show the message (offset)
        MOV  DX,%S095
        MOV  AH,09
        INT  21             ; print the message
        POP  CX
        POP  DX
        RET  2              ; and the parameter

; P046 - clock the copy search
; Entry: the merge on the stack. Exit: AX the sector.
P046    PUSH CX
; show the message (clock)
        MOV  DX,%S077
        MOV  AH,09
        INT  21             ; print the message
; hand it on (record)
        MOV  AX,0093
        PUSH AX
        CALL %P002
        POP  CX
        RET  2              ; and the parameter

; P047 - entry the key copy
; Entry: the line on the stack. Exit: AX the sort.
P047    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
; count, and wrap at the limit (record)
        INC  WORD PTR [%V047]
        MOV  AX,[%V047]
        CMP  AX,10
        JB   %L094
        MOV  WORD PTR [%V047],0000
L094
; keep the address bytes (merge)
        MOV  AL,%<S011
        MOV  AH,%>S011
        MOV  BYTE PTR [%V041],AL
        TEST BYTE PTR [%V041],80
        JZ   %L095
        NEG  AX
L095    CBW
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P048 - buffer the write timer
; Entry: the open on the stack. Exit: AX the window.
P048    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH BX
        PUSH DI
; read a key and echo it (print)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; call the handler from the table (open)
        MOV  BX,[%V015]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T05]
        POP  DI
        POP  BX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P049 - date the screen error
; Entry: the delete on the stack. Exit: AX the entry.
P049    PUSH DX
        PUSH SI
        PUSH CX
; convert the text (sort)
        MOV  SI,%S038
        MOV  DI,SI
        MOV  CX,001A
L096    LODSB
        CMP  AL,61
        JB   %L097
        CMP  AL,7A
        JA   %L097
        ADD  AL,20
L097    STOSB
        LOOP %L096
; hand it on (offset)
        MOV  AX,0060
        PUSH AX
        CALL %P190
        POP  CX
        POP  SI
        POP  DX
        RET  2              ; and the parameter

; P050 - sector the close record
; Entry: the sort on the stack. Exit: AX the sort.
P050    PUSH DX
        PUSH BX
        PUSH SI
; copy the buffer (error)
        MOV  SI,%BUF6
        MOV  DI,%BUF4
        MOV  CX,003E
        CLD
        REP  MOVSB
; count, and wrap at the limit (printer)
        INC  WORD PTR [%V145]
        MOV  AX,[%V145]
        CMP  AX,10
        JL   %L098
        MOV  WORD PTR [%V145],0000
L098    POP  SI
        POP  BX
        POP  DX
        RET  2              ; and the parameter

; P051 - clock the sort line
; Entry: the merge on the stack. Exit: AX the printer.
P051    PUSH DI
        PUSH BX
        PUSH CX
; one way or the other (row)
        CMP  AL,7B
        JLE  %L099
        MOV  BX,0E038
        PUSH BX
        CALL %P181
        JMP  NEAR %L100
L099    XOR  BX,BX
        ADD  BX,24
L100
; read a key and echo it (menu)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; copy the buffer (window)
        MOV  SI,%BUF2
        MOV  DI,%BUF6
        MOV  CX,0016
        CLD
        REP  MOVSB
; call the handler from the table (option)
        MOV  BX,[%V038]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T02]
        POP  CX
        POP  BX
        POP  DI
        RET  2              ; and the parameter

; P052 - insert the window option
; Entry: the field on the stack. Exit: AX the time.
P052    PUSH CX
        PUSH SI
        PUSH DI
; work out the new value (date)
        MOV  SI,[%V166]
        SUB  SI,DX
        ADD  SI,1
        MOV  [%V038],SI
; work out the new value (merge)
        MOV  AX,[%V034]
        SUB  AX,DX
        AND  AX,0FF00
        SHL  AX,1
        MOV  [%V043],AX
; keep the address bytes (write)
        MOV  AL,%<S157
        MOV  AH,%>S157
        MOV  BYTE PTR [%V112],AL
        TEST BYTE PTR [%V112],80
        JZ   %L101
        NEG  AX
L101    CBW
; copy the buffer (row)
        MOV  SI,%BUF3
        MOV  DI,%BUF5
        MOV  CX,003B
        CLD
        REP  MOVSB
        POP  DI
        POP  SI
        POP  CX
        RET  2              ; and the parameter

; P053 - disk the value close
; Entry: the read on the stack. Exit: AX the column.
P053    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH SI
; copy the buffer (sector)
        MOV  SI,%BUF5
        MOV  DI,%BUF4
        MOV  CX,0020
        CLD
        REP  MOVSB
; read a key and echo it (printer)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  SI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P054 - print the write load
; Entry: the time on the stack. Exit: AX the sort.
P054    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
; work out the new value (close)
        MOV  SI,[%V011]
        ADD  SI,BX
        AND  SI,1
        SHL  SI,1
        MOV  [%V085],SI
; hand it on (value)
        MOV  AX,00FC
        PUSH AX
        CALL %P029
; copy the buffer (disk)
        MOV  SI,%BUF4
        MOV  DI,%BUF6
        MOV  CX,0037
        CLD
        REP  MOVSB
; show the message (help)
        MOV  DX,%S103
        MOV  AH,09
        INT  21             ; print the message
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P055 - load the device disk
; Entry: the count on the stack. Exit: AX the file.
P055    PUSH DX
        PUSH CX
; hand it on (record)
        MOV  AX,0085
        PUSH AX
        CALL %P222
; print the number in decimal (name)
        MOV  AX,[%V147]
        MOV  BX,000A
        XOR  CX,CX
L102    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L102
L103    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L103
; one way or the other (line)
        CMP  AX,1E
        JA   %L104
        MOV  DX,46B8
        PUSH DX
        CALL %P217
        JMP  NEAR %L105
L104    XOR  BX,BX
        ADD  BX,1D
L105    POP  CX
        POP  DX
        RET  2              ; and the parameter

; P056 - copy the replace page
; Entry: the disk on the stack. Exit: AX the block.
P056    PUSH DX
; convert the text (insert)
        MOV  SI,%S093
        MOV  DI,SI
        MOV  CX,002D
L106    LODSB
        CMP  AL,'A'
        JB   %L107
        CMP  AL,'F'
        JA   %L107
        SUB  AL,20
L107    STOSB
        LOOP %L106
; hand it on (date)
        MOV  CX,0022
        PUSH CX
        CALL %P004
; convert the text (key)
        MOV  SI,%BUF1
        MOV  DI,SI
        MOV  CX,000C
L108    LODSB
        CMP  AL,'0'
        JB   %L109
        CMP  AL,'9'
        JA   %L109
        XOR  AL,20
L109    STOSB
        LOOP %L108
        POP  DX
        RET  2              ; and the parameter

; P057 - replace the time option
; Entry: the help on the stack. Exit: AX the value.
P057    PUSH CX
        PUSH SI
        PUSH DI
; keep the address bytes (save)
        MOV  AL,%<S043
        MOV  AH,%>S043
        MOV  BYTE PTR [%V125],AL
        TEST BYTE PTR [%V125],80
        JZ   %L110
        NEG  AX
L110    CBW
; work out the new value (sort)
        MOV  AX,[%V167]
        XOR  AX,SI
        ADD  AX,1
        SHL  AX,1
        MOV  [%V039],AX
; work out the new value (replace)
        MOV  AX,[%V132]
        OR   AX,SI
        ADD  AX,0F
        MOV  [%V126],AX
; work out the new value (move)
        MOV  BX,[%V131]
        ADD  BX,AX
        AND  BX,0FF00
        SHL  BX,1
        MOV  [%V012],BX
        POP  DI
        POP  SI
        POP  CX
        RET  2              ; and the parameter

; P058 - time the save entry
; Entry: the field on the stack. Exit: AX the table.
P058    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
; work out the new value (disk)
        MOV  BX,[%V012]
        ADD  BX,DX
        SUB  BX,80
        MOV  [%V120],BX
; copy the buffer (disk)
        MOV  SI,%BUF1
        MOV  DI,%BUF4
        MOV  CX,0024
        CLD
        REP  MOVSB
; show the message (buffer)
        MOV  DX,%S025
        MOV  AH,09
        INT  21             ; print the message
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P059 - close the sector load
; Entry: the drive on the stack. Exit: AX the record.
P059    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH DX
        PUSH CX
; hand it on (write)
        MOV  AX,00BD
        PUSH AX
        CALL %P085
; count, and wrap at the limit (screen)
        INC  WORD PTR [%V123]
        MOV  AX,[%V123]
        CMP  AX,3E8
        JBE  %L111
        MOV  WORD PTR [%V123],0000
L111    POP  CX
        POP  DX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P060 - printer the time sector
; Entry: the help on the stack. Exit: AX the field.
P060    PUSH DI
; read a key and echo it (save)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; work out the new value (time)
        MOV  AX,[%V176]
        OR   AX,DX
        OR   AX,80
        MOV  [%V083],AX
; hand it on (print)
        MOV  CX,0062
        PUSH CX
        CALL %P114
        POP  DI
        RET  2              ; and the parameter

; P061 - print the sort help
; Entry: the disk on the stack. Exit: AX the count.
P061    PUSH BX
        PUSH CX
        PUSH DI
; work out the new value (drive)
        MOV  SI,[%V046]
        OR   SI,DX
        OR   SI,80
        MOV  [%V041],SI
; wait for a key, counting (disk)
L112    MOV  AH,01
        INT  16
        JNZ  %L113
        INC  WORD PTR [%V042]
        JMP  %L112
L113    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; convert the text (value)
        MOV  SI,%S045
        MOV  DI,SI
        MOV  CX,004E
L114    LODSB
        CMP  AL,61
        JB   %L115
        CMP  AL,7A
        JA   %L115
        XOR  AL,20
L115    STOSB
        LOOP %L114
; keep the address bytes (option)
        MOV  AL,%<S076
        MOV  AH,%>S076
        MOV  BYTE PTR [%V104],AL
        TEST BYTE PTR [%V104],80
        JZ   %L116
        NEG  AX
L116    CBW
        POP  DI
        POP  CX
        POP  BX
        RET  2              ; and the parameter

; P062 - search the insert open
; Entry: the date on the stack. Exit: AX the screen.
P062    PUSH BX
; convert the text (drive)
        MOV  SI,%S127
        MOV  DI,SI
        MOV  CX,0009
L117    LODSB
        CMP  AL,61
        JB   %L118
        CMP  AL,7A
        JA   %L118
        ADD  AL,20
L118    STOSB
        LOOP %L117
; work out the new value (file)
        MOV  DX,[%V062]
        AND  DX,SI
        ADD  DX,2
        SHL  DX,1
        MOV  [%V172],DX
; copy the buffer (page)
        MOV  SI,%BUF6
        MOV  DI,%BUF1
        MOV  CX,0005
        CLD
        REP  MOVSB
        POP  BX
        RET  2              ; and the parameter

; P063 - merge the column date
; Entry: the time on the stack. Exit: AX the line.
P063    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH BX
; hand it on (port)
        MOV  AX,00B9
        PUSH AX
        CALL %P004
; convert the text (merge)
        MOV  SI,%S144
        MOV  DI,SI
        MOV  CX,0038
L119    LODSB
        CMP  AL,'0'
        JB   %L120
        CMP  AL,'9'
        JA   %L120
        ADD  AL,20
L120    STOSB
        LOOP %L119
; print the number in decimal (close)
        MOV  AX,[%V001]
        MOV  BX,000A
        XOR  CX,CX
L121    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L121
L122    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L122
        POP  BX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P064 - key the timer segment
; Entry: the merge on the stack. Exit: AX the date.
P064    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH DX
        PUSH BX
; copy the buffer (window)
        MOV  SI,%BUF6
        MOV  DI,%BUF2
        MOV  CX,002E
        CLD
        REP  MOVSB
; work out the new value (time)
        MOV  BX,[%V132]
        SUB  BX,DX
        ADD  BX,0F
        MOV  [%V138],BX
; convert the text (window)
        MOV  SI,%S117
        MOV  DI,SI
        MOV  CX,0029
L123    LODSB
        CMP  AL,'A'
        JB   %L124
        CMP  AL,'F'
        JA   %L124
        ADD  AL,20
L124    STOSB
        LOOP %L123
        POP  BX
        POP  DX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P065 - line the file move
; Entry: the record on the stack. Exit: AX the status.
P065    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
        PUSH CX
; one way or the other (printer)
        CMP  AL,36
        JLE  %L125
        MOV  DX,6531
        PUSH DX
        CALL %P161
        JMP  NEAR %L126
L125    XOR  BX,BX
        ADD  BX,23
L126
; convert the text (time)
        MOV  SI,%BUF1
        MOV  DI,SI
        MOV  CX,0047
L127    LODSB
        CMP  AL,'0'
        JB   %L128
        CMP  AL,'9'
        JA   %L128
        ADD  AL,20
L128    STOSB
        LOOP %L127
; wait for a key, counting (buffer)
L129    MOV  AH,01
        INT  16
        JNZ  %L130
        INC  WORD PTR [%V016]
        JMP  %L129
L130    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
        POP  CX
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P066 - open the field buffer
; Entry: the printer on the stack. Exit: AX the delete.
P066    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH CX
        PUSH DX
; hand it on (save)
        MOV  CX,0057
        PUSH CX
        CALL %P029
; hand it on (save)
        MOV  CX,00CC
        PUSH CX
        CALL %P093
; wait for a key, counting (merge)
L131    MOV  AH,01
        INT  16
        JNZ  %L132
        INC  WORD PTR [%V113]
        JMP  %L131
L132    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
        POP  DX
        POP  CX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P067 - replace the block merge
; Entry: the value on the stack. Exit: AX the block.
P067    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH BX
        PUSH DI
; show the message (sort)
        MOV  DX,%S004
        MOV  AH,09
        INT  21             ; print the message
; print the number in decimal (clock)
        MOV  AX,[%V027]
        MOV  BX,000A
        XOR  CX,CX
L133    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L133
L134    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L134
        POP  DI
        POP  BX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P068 - table the entry field
; Entry: the disk on the stack. Exit: AX the screen.
P068    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH DI
; wait for a key, counting (drive)
L135    MOV  AH,01
        INT  16
        JNZ  %L136
        INC  WORD PTR [%V120]
        JMP  %L135
L136    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; copy the buffer (menu)
        MOV  SI,%BUF1
        MOV  DI,%BUF6
        MOV  CX,0026
        CLD
        REP  MOVSB
; work out the new value (move)
        MOV  AX,[%V058]
        AND  AX,DX
        OR   AX,80
        SHL  AX,1
        MOV  [%V113],AX
; read a key and echo it (row)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  DI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P069 - time the screen cursor
; Entry: the save on the stack. Exit: AX the delete.
P069    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH BX
; read a key and echo it (copy)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; keep the address bytes (offset)
        MOV  AL,%<S089
        MOV  AH,%>S089
        MOV  BYTE PTR [%V127],AL
        TEST BYTE PTR [%V127],80
        JZ   %L137
        NEG  AX
L137    CBW
; hand it on (block)
        MOV  CX,00D2
        PUSH CX
        CALL %P081
        POP  BX
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P070 - row the row field
; Entry: the buffer on the stack. Exit: AX the row.
P070    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH CX
; one way or the other (sort)
        CMP  CX,4A
        JAE  %L138
        MOV  BX,0B226
        PUSH BX
        CALL %P126
        JMP  NEAR %L139
L138    XOR  BX,BX
        ADD  BX,21
L139
; hand it on (open)
        MOV  AX,008A
        PUSH AX
        CALL %P007
        POP  CX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P071 - entry the field sort
; Entry: the time on the stack. Exit: AX the status.
P071    PUSH DI
        PUSH DX
        PUSH SI
; count, and wrap at the limit (block)
        INC  WORD PTR [%V036]
        MOV  AX,[%V036]
        CMP  AX,%MAXITEM
        JL   %L140
        MOV  WORD PTR [%V036],0000
L140
; read a key and echo it (table)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; hand it on (entry)
        MOV  CX,00AC
        PUSH CX
        CALL %P015
; call the handler from the table (status)
        MOV  BX,[%V005]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T09]
        POP  SI
        POP  DX
        POP  DI
        RET  2              ; and the parameter

; P072 - timer the buffer date
; Entry: the date on the stack. Exit: AX the menu.
P072    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH DX
; show the message (help)
        MOV  DX,%S101
        MOV  AH,09
        INT  21             ; print the message
; work out the new value (read)
        MOV  BX,[%V183]
        AND  BX,DX
        SUB  BX,80
        MOV  [%V006],BX
        POP  DX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P073 - offset the sector close
; Entry: the menu on the stack. Exit: AX the buffer.
P073    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
; show the message (date)
        MOV  DX,%S024
        MOV  AH,09
        INT  21             ; print the message
; copy the buffer (load)
        MOV  SI,%BUF1
        MOV  DI,%BUF4
        MOV  CX,0037
        CLD
        REP  MOVSB
; convert the text (print)
        MOV  SI,%S016
        MOV  DI,SI
        MOV  CX,0017
L141    LODSB
        CMP  AL,61
        JB   %L142
        CMP  AL,7A
        JA   %L142
        XOR  AL,20
L142    STOSB
        LOOP %L141
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P074 - save the count disk
; Entry: the copy on the stack. Exit: AX the delete.
P074    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
; keep the address bytes (load)
        MOV  AL,%<S009
        MOV  AH,%>S009
        MOV  BYTE PTR [%V055],AL
        TEST BYTE PTR [%V055],80
        JZ   %L143
        NEG  AX
L143    CBW
; convert the text (insert)
        MOV  SI,%S107
        MOV  DI,SI
        MOV  CX,003A
L144    LODSB
        CMP  AL,'A'
        JB   %L145
        CMP  AL,'F'
        JA   %L145
        ADD  AL,20
L145    STOSB
        LOOP %L144
; convert the text (open)
        MOV  SI,%S048
        MOV  DI,SI
        MOV  CX,000E
L146    LODSB
        CMP  AL,'0'
        JB   %L147
        CMP  AL,'9'
        JA   %L147
        ADD  AL,20
L147    STOSB
        LOOP %L146
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P075 - item the read printer
; Entry: the printer on the stack. Exit: AX the table.
P075    PUSH DI
        PUSH CX
        PUSH DX
; keep the address bytes (entry)
        MOV  AL,%<S045
        MOV  AH,%>S045
        MOV  BYTE PTR [%V022],AL
        TEST BYTE PTR [%V022],80
        JZ   %L148
        NEG  AX
L148    CBW
; copy the buffer (help)
        MOV  SI,%BUF4
        MOV  DI,%BUF5
        MOV  CX,000E
        CLD
        REP  MOVSB
; hand it on (load)
        MOV  AX,00D7
        PUSH AX
        CALL %P047
; read a key and echo it (entry)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  DX
        POP  CX
        POP  DI
        RET  2              ; and the parameter

; P076 - write the disk insert
; Entry: the line on the stack. Exit: AX the offset.
P076    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
        PUSH DX
        PUSH CX
; count, and wrap at the limit (sector)
        INC  WORD PTR [%V051]
        MOV  AX,[%V051]
        CMP  AX,3E8
        JB   %L149
        MOV  WORD PTR [%V051],0000
L149
; hand it on (table)
        MOV  CX,009F
        PUSH CX
        CALL %P191
        POP  CX
        POP  DX
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P077 - timer the insert key
; Entry: the buffer on the stack. Exit: AX the save.
P077    PUSH CX
        PUSH DX
; call the handler from the table (total)
        MOV  BX,[%V082]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T11]
; call the handler from the table (offset)
        MOV  BX,[%V012]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T10]
; read a key and echo it (move)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  DX
        POP  CX
        RET  2              ; and the parameter

; P078 - status the timer value
; Entry: the option on the stack. Exit: AX the error.
P078    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH DI
; show the message (search)
        MOV  DX,%S057
        MOV  AH,09
        INT  21             ; print the message
; show the message (item)
        MOV  DX,%S120
        MOV  AH,09
        INT  21             ; print the message
; one way or the other (count)
        CMP  BL,42
        JLE  %L150
        MOV  DX,0B10B
        PUSH DX
        CALL %P201
        JMP  NEAR %L151
L150    XOR  BX,BX
        ADD  BX,23
L151    POP  DI
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P079 - status the entry time
; Entry: the print on the stack. Exit: AX the time.
P079    PUSH SI
; hand it on (field)
        MOV  AX,0040
        PUSH AX
        CALL %P059
; read a key and echo it (page)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  SI
        RET  2              ; and the parameter

; P080 - merge the option column
; Entry: the error on the stack. Exit: AX the search.
P080    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
; hand it on (printer)
        MOV  AX,0098
        PUSH AX
        CALL %P040
; call the handler from the table (write)
        MOV  BX,[%V155]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T08]
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P081 - date the key drive
; Entry: the record on the stack. Exit: AX the row.
P081    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
; count, and wrap at the limit (search)
        INC  WORD PTR [%V125]
        MOV  AX,[%V125]
        CMP  AX,3E8
        JL   %L152
        MOV  WORD PTR [%V125],0000
L152
; wait for a key, counting (name)
L153    MOV  AH,01
        INT  16
        JNZ  %L154
        INC  WORD PTR [%V141]
        JMP  %L153
L154    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; wait for a key, counting (close)
L155    MOV  AH,01
        INT  16
        JNZ  %L156
        INC  WORD PTR [%V122]
        JMP  %L155
L156    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P082 - replace the window write
; Entry: the date on the stack. Exit: AX the buffer.
P082    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH DX
; count, and wrap at the limit (disk)
        INC  WORD PTR [%V085]
        MOV  AX,[%V085]
        CMP  AX,3E8
        JL   %L157
        MOV  WORD PTR [%V085],0000
L157
; count, and wrap at the limit (device)
        INC  WORD PTR [%V114]
        MOV  AX,[%V114]
        CMP  AX,64
        JB   %L158
        MOV  WORD PTR [%V114],0000
L158
; work out the new value (name)
        MOV  DX,[%V134]
        OR   DX,AX
        SUB  DX,0F
        MOV  [%V087],DX
; wait for a key, counting (line)
L159    MOV  AH,01
        INT  16
        JNZ  %L160
        INC  WORD PTR [%V127]
        JMP  %L159
L160    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
        POP  DX
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P083 - insert the name disk
; Entry: the save on the stack. Exit: AX the buffer.
P083    PUSH SI
        PUSH CX
; hand it on (table)
        MOV  AX,00A5
        PUSH AX
        CALL %P133
; hand it on (value)
        MOV  CX,00C3
        PUSH CX
        CALL %P203
; show the message (buffer)
        MOV  DX,%S083
        MOV  AH,09
        INT  21             ; print the message
; count, and wrap at the limit (buffer)
        INC  WORD PTR [%V009]
        MOV  AX,[%V009]
        CMP  AX,64
        JBE  %L161
        MOV  WORD PTR [%V009],0000
L161    POP  CX
        POP  SI
        RET  2              ; and the parameter

; P084 - sort the print entry
; Entry: the date on the stack. Exit: AX the column.
P084    PUSH DX
; work out the new value (merge)
        MOV  AX,[%V151]
        OR   AX,SI
        SUB  AX,1
        MOV  [%V014],AX
; call the handler from the table (device)
        MOV  BX,[%V162]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T11]
; hand it on (name)
        MOV  AX,00DF
        PUSH AX
        CALL %P085
        POP  DX
        RET  2              ; and the parameter

; P085 - screen the table screen
; Entry: the print on the stack. Exit: AX the table.
P085    PUSH DI
        PUSH SI
        PUSH DX
; work out the new value (page)
        MOV  AX,[%V076]
        SUB  AX,SI
        ADD  AX,0FF00
        MOV  [%V101],AX
; print the number in decimal (insert)
        MOV  AX,[%V095]
        MOV  BX,000A
        XOR  CX,CX
L162    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L162
L163    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L163
        POP  DX
        POP  SI
        POP  DI
        RET  2              ; and the parameter

; P086 - load the save menu
; Entry: the status on the stack. Exit: AX the load.
P086    PUSH SI
; convert the text (save)
        MOV  SI,%S164
        MOV  DI,SI
        MOV  CX,000B
L164    LODSB
        CMP  AL,'0'
        JB   %L165
        CMP  AL,'9'
        JA   %L165
        XOR  AL,20
L165    STOSB
        LOOP %L164
; work out the new value (entry)
        MOV  SI,[%V188]
        ADD  SI,AX
        OR   SI,1
        SHL  SI,1
        MOV  [%V011],SI
; convert the text (window)
        MOV  SI,%S105
        MOV  DI,SI
        MOV  CX,004D
L166    LODSB
        CMP  AL,61
        JB   %L167
        CMP  AL,7A
        JA   %L167
        ADD  AL,20
L167    STOSB
        LOOP %L166
        POP  SI
        RET  2              ; and the parameter

; P087 - disk the file item
; Entry: the write on the stack. Exit: AX the buffer.
P087    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH BX
; hand it on (error)
        MOV  CX,00BF
        PUSH CX
        CALL %P046
; work out the new value (search)
        MOV  DX,[%V085]
        ADD  DX,SI
        ADD  DX,100
        SHL  DX,1
        MOV  [%V135],DX
        POP  BX
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P088 - value the merge table
; Entry: the disk on the stack. Exit: AX the print.
P088    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH SI
        PUSH CX
; convert the text (save)
        MOV  SI,%S119
        MOV  DI,SI
        MOV  CX,0022
L168    LODSB
        CMP  AL,'A'
        JB   %L169
        CMP  AL,'F'
        JA   %L169
        ADD  AL,20
L169    STOSB
        LOOP %L168
; print the number in decimal (buffer)
        MOV  AX,[%V162]
        MOV  BX,000A
        XOR  CX,CX
L170    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L170
L171    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L171
; hand it on (block)
        MOV  CX,00C4
        PUSH CX
        CALL %P169
        POP  CX
        POP  SI
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P089 - device the screen copy
; Entry: the item on the stack. Exit: AX the entry.
P089    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
; call the handler from the table (move)
        MOV  BX,[%V162]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T11]
; convert the text (window)
        MOV  SI,%S087
        MOV  DI,SI
        MOV  CX,000D
L172    LODSB
        CMP  AL,61
        JB   %L173
        CMP  AL,7A
        JA   %L173
        XOR  AL,20
L173    STOSB
        LOOP %L172
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P090 - save the error time
; Entry: the sector on the stack. Exit: AX the key.
P090    PUSH BX
        PUSH DX
; keep the address bytes (error)
        MOV  AL,%<S124
        MOV  AH,%>S124
        MOV  BYTE PTR [%V042],AL
        TEST BYTE PTR [%V042],80
        JZ   %L174
        NEG  AX
L174    CBW
; convert the text (move)
        MOV  SI,%S080
        MOV  DI,SI
        MOV  CX,003E
L175    LODSB
        CMP  AL,'0'
        JB   %L176
        CMP  AL,'9'
        JA   %L176
        SUB  AL,20
L176    STOSB
        LOOP %L175
        POP  DX
        POP  BX
        RET  2              ; and the parameter

; P091 - time the table status
; Entry: the key on the stack. Exit: AX the timer.
P091    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH SI
; work out the new value (print)
        MOV  BX,[%V127]
        AND  BX,SI
        OR   BX,80
        MOV  [%V008],BX
; hand it on (drive)
        MOV  AX,002B
        PUSH AX
        CALL %P060
; wait for a key, counting (file)
L177    MOV  AH,01
        INT  16
        JNZ  %L178
        INC  WORD PTR [%V187]
        JMP  %L177
L178    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; convert the text (table)
        MOV  SI,%S082
        MOV  DI,SI
        MOV  CX,000E
L179    LODSB
        CMP  AL,'A'
        JB   %L180
        CMP  AL,'F'
        JA   %L180
        ADD  AL,20
L180    STOSB
        LOOP %L179
        POP  SI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P092 - time the block printer
; Entry: the table on the stack. Exit: AX the time.
P092    PUSH DX
        PUSH SI
        PUSH BX
; copy the buffer (help)
        MOV  SI,%BUF2
        MOV  DI,%BUF5
        MOV  CX,0028
        CLD
        REP  MOVSB
; hand it on (cursor)
        MOV  CX,00D6
        PUSH CX
        CALL %P053
        POP  BX
        POP  SI
        POP  DX
        RET  2              ; and the parameter

; P093 - row the search replace
; Entry: the load on the stack. Exit: AX the file.
P093    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH BX
; convert the text (table)
        MOV  SI,%S023
        MOV  DI,SI
        MOV  CX,0047
L181    LODSB
        CMP  AL,61
        JB   %L182
        CMP  AL,7A
        JA   %L182
        SUB  AL,20
L182    STOSB
        LOOP %L181
; work out the new value (sort)
        MOV  DX,[%V115]
        ADD  DX,BX
        AND  DX,0F
        MOV  [%V023],DX
; show the message (write)
        MOV  DX,%S058
        MOV  AH,09
        INT  21             ; print the message
        POP  BX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P094 - menu the printer table
; Entry: the entry on the stack. Exit: AX the buffer.
P094    PUSH DX
        PUSH CX
        PUSH DI
; show the message (window)
        MOV  DX,%S013
        MOV  AH,09
        INT  21             ; print the message
; hand it on (print)
        MOV  AX,0033
        PUSH AX
        CALL %P151
        POP  DI
        POP  CX
        POP  DX
        RET  2              ; and the parameter

; P095 - read the sector help
; Entry: the open on the stack. Exit: AX the write.
P095    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH DX
        PUSH SI
; wait for a key, counting (open)
L183    MOV  AH,01
        INT  16
        JNZ  %L184
        INC  WORD PTR [%V126]
        JMP  %L183
L184    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; convert the text (open)
        MOV  SI,%S069
        MOV  DI,SI
        MOV  CX,0015
L185    LODSB
        CMP  AL,61
        JB   %L186
        CMP  AL,7A
        JA   %L186
        SUB  AL,20
L186    STOSB
        LOOP %L185
; show the message (write)
        MOV  DX,%S012
        MOV  AH,09
        INT  21             ; print the message
        POP  SI
        POP  DX
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P096 - item the name disk
; Entry: the date on the stack. Exit: AX the merge.
P096    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
; copy the buffer (menu)
        MOV  SI,%BUF4
        MOV  DI,%BUF6
        MOV  CX,0038
        CLD
        REP  MOVSB
; print the number in decimal (time)
        MOV  AX,[%V090]
        MOV  BX,000A
        XOR  CX,CX
L187    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L187
L188    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L188
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P097 - count the load help
; Entry: the segment on the stack. Exit: AX the save.
P097    PUSH DX
        PUSH CX
        PUSH BX
; one way or the other (read)
        CMP  AL,27
        JG   %L189
        MOV  BX,8EC5
        PUSH BX
        CALL %P032
        JMP  NEAR %L190
L189    XOR  BX,BX
        ADD  BX,28
L190
; show the message (printer)
        MOV  DX,%S139
        MOV  AH,09
        INT  21             ; print the message
; count, and wrap at the limit (close)
        INC  WORD PTR [%V112]
        MOV  AX,[%V112]
        CMP  AX,%MAXITEM
        JL   %L191
        MOV  WORD PTR [%V112],0000
L191    POP  BX
        POP  CX
        POP  DX
        RET  2              ; and the parameter

; P098 - column the column buffer
; Entry: the printer on the stack. Exit: AX the print.
P098    PUSH CX
        PUSH DI
; one way or the other (date)
        CMP  AX,56
        JE   %L192
        MOV  BX,4DD3
        PUSH BX
        CALL %P001
        JMP  NEAR %L193
L192    XOR  BX,BX
        ADD  BX,2C
L193
; work out the new value (move)
        MOV  DX,[%V148]
        OR   DX,AX
        ADD  DX,0F
        MOV  [%V087],DX
; one way or the other (write)
        CMP  CX,25
        JA   %L194
        MOV  BX,7309
        PUSH BX
        CALL %P233
        JMP  NEAR %L195
L194    XOR  BX,BX
        ADD  BX,1E
L195    POP  DI
        POP  CX
        RET  2              ; and the parameter

; P099 - line the close entry
; Entry: the entry on the stack. Exit: AX the line.
P099    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH CX
        PUSH DI
; call the handler from the table (offset)
        MOV  BX,[%V118]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T03]
; copy the buffer (count)
        MOV  SI,%BUF6
        MOV  DI,%BUF5
        MOV  CX,000C
        CLD
        REP  MOVSB
; copy the buffer (sector)
        MOV  SI,%BUF6
        MOV  DI,%BUF1
        MOV  CX,0016
        CLD
        REP  MOVSB
        POP  DI
        POP  CX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P100 - open the count name
; Entry: the item on the stack. Exit: AX the load.
P100    PUSH DI
; hand it on (error)
        MOV  CX,0018
        PUSH CX
        CALL %P174
; copy the buffer (option)
        MOV  SI,%BUF2
        MOV  DI,%BUF5
        MOV  CX,0020
        CLD
        REP  MOVSB
        POP  DI
        RET  2              ; and the parameter

; P101 - merge the status replace
; Entry: the write on the stack. Exit: AX the value.
P101    PUSH CX
        PUSH DX
        PUSH BX
; read a key and echo it (load)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; copy the buffer (merge)
        MOV  SI,%BUF4
        MOV  DI,%BUF6
        MOV  CX,0025
        CLD
        REP  MOVSB
; one way or the other (time)
        CMP  CX,7E
        JLE  %L196
        MOV  BX,162D
        PUSH BX
        CALL %P205
        JMP  NEAR %L197
L196    XOR  BX,BX
        ADD  BX,0E
L197    POP  BX
        POP  DX
        POP  CX
        RET  2              ; and the parameter

; P102 - time the column error
; Entry: the time on the stack. Exit: AX the segment.
P102    PUSH DX
; show the message (print)
        MOV  DX,%S120
        MOV  AH,09
        INT  21             ; print the message
; hand it on (record)
        MOV  CX,0033
        PUSH CX
        CALL %P139
; copy the buffer (close)
        MOV  SI,%BUF5
        MOV  DI,%BUF4
        MOV  CX,0006
        CLD
        REP  MOVSB
; convert the text (move)
        MOV  SI,%S087
        MOV  DI,SI
        MOV  CX,002A
L198    LODSB
        CMP  AL,'A'
        JB   %L199
        CMP  AL,'F'
        JA   %L199
        SUB  AL,20
L199    STOSB
        LOOP %L198
        POP  DX
        RET  2              ; and the parameter

; P103 - record the insert cursor
; Entry: the window on the stack. Exit: AX the buffer.
P103    PUSH DX
        PUSH CX
        PUSH BX
; print the number in decimal (field)
        MOV  AX,[%V178]
        MOV  BX,000A
        XOR  CX,CX
L200    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L200
L201    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L201
; work out the new value (date)
        MOV  SI,[%V057]
        ADD  SI,BX
        OR   SI,0F
        SHL  SI,1
        MOV  [%V175],SI
; keep the address bytes (item)
        MOV  AL,%<S056
        MOV  AH,%>S056
        MOV  BYTE PTR [%V073],AL
        TEST BYTE PTR [%V073],80
        JZ   %L202
        NEG  AX
L202    CBW
; one way or the other (search)
        CMP  AX,68
        JLE  %L203
        MOV  BX,0D409
        PUSH BX
        CALL %P122
        JMP  NEAR %L204
L203    XOR  BX,BX
        ADD  BX,2D
L204    POP  BX
        POP  CX
        POP  DX
        RET  2              ; and the parameter

; P104 - value the total total
; Entry: the date on the stack. Exit: AX the copy.
P104    PUSH DI
        PUSH BX
; call the handler from the table (count)
        MOV  BX,[%V044]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T11]
; count, and wrap at the limit (replace)
        INC  WORD PTR [%V079]
        MOV  AX,[%V079]
        CMP  AX,%MAXITEM
        JB   %L205
        MOV  WORD PTR [%V079],0000
L205
; count, and wrap at the limit (segment)
        INC  WORD PTR [%V176]
        MOV  AX,[%V176]
        CMP  AX,%MAXITEM
        JB   %L206
        MOV  WORD PTR [%V176],0000
L206    POP  BX
        POP  DI
        RET  2              ; and the parameter

; P105 - replace the menu disk
; Entry: the print on the stack. Exit: AX the field.
P105    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
; convert the text (drive)
        MOV  SI,%S146
        MOV  DI,SI
        MOV  CX,0017
L207    LODSB
        CMP  AL,61
        JB   %L208
        CMP  AL,7A
        JA   %L208
        XOR  AL,20
L208    STOSB
        LOOP %L207
; wait for a key, counting (drive)
L209    MOV  AH,01
        INT  16
        JNZ  %L210
        INC  WORD PTR [%V096]
        JMP  %L209
L210    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; hand it on (time)
        MOV  AX,00CC
        PUSH AX
        CALL %P049
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P106 - disk the load offset
; Entry: the cursor on the stack. Exit: AX the load.
P106    PUSH DX
        PUSH BX
; one way or the other (entry)
        CMP  AX,2C
        JLE  %L211
        MOV  BX,0AC8E
        PUSH BX
        CALL %P100
        JMP  NEAR %L212
L211    XOR  BX,BX
        ADD  BX,0C
L212
; read a key and echo it (count)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  BX
        POP  DX
        RET  2              ; and the parameter

; P107 - window the timer sort
; Entry: the row on the stack. Exit: AX the line.
P107    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH BX
; work out the new value (cursor)
        MOV  SI,[%V026]
        OR   SI,AX
        SUB  SI,100
        MOV  [%V022],SI
; convert the text (column)
        MOV  SI,%S027
        MOV  DI,SI
        MOV  CX,0021
L213    LODSB
        CMP  AL,61
        JB   %L214
        CMP  AL,7A
        JA   %L214
        SUB  AL,20
L214    STOSB
        LOOP %L213
; print the number in decimal (item)
        MOV  AX,[%V161]
        MOV  BX,000A
        XOR  CX,CX
L215    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L215
L216    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L216
; work out the new value (status)
        MOV  SI,[%V092]
        SUB  SI,BX
        OR   SI,0FF00
        MOV  [%V010],SI
        POP  BX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P108 - field the merge error
; Entry: the date on the stack. Exit: AX the total.
P108    PUSH SI
        PUSH DX
        PUSH BX
; hand it on (printer)
        MOV  CX,00F5
        PUSH CX
        CALL %P101
; copy the buffer (timer)
        MOV  SI,%BUF4
        MOV  DI,%BUF2
        MOV  CX,0008
        CLD
        REP  MOVSB
; hand it on (table)
        MOV  CX,00D3
        PUSH CX
        CALL %P229
; read a key and echo it (total)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  BX
        POP  DX
        POP  SI
        RET  2              ; and the parameter

; P109 - insert the insert segment
; Entry: the table on the stack. Exit: AX the clock.
P109    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
; show the message (disk)
        MOV  DX,%S138
        MOV  AH,09
        INT  21             ; print the message
; count, and wrap at the limit (error)
        INC  WORD PTR [%V139]
        MOV  AX,[%V139]
        CMP  AX,%MAXITEM
        JB   %L217
        MOV  WORD PTR [%V139],0000
L217    POP  CX
        POP  BP
        RET  2              ; and the parameter

; P110 - page the cursor field
; Entry: the delete on the stack. Exit: AX the load.
P110    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH BX
        PUSH CX
; work out the new value (screen)
        MOV  DX,[%V015]
        XOR  DX,BX
        SUB  DX,2
        SHL  DX,1
        MOV  [%V015],DX
; work out the new value (close)
        MOV  DX,[%V043]
        OR   DX,AX
        AND  DX,0F
        MOV  [%V020],DX
        POP  CX
        POP  BX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P111 - row the clock insert
; Entry: the offset on the stack. Exit: AX the date.
P111    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
; count, and wrap at the limit (search)
        INC  WORD PTR [%V095]
        MOV  AX,[%V095]
        CMP  AX,7FFF
        JL   %L218
        MOV  WORD PTR [%V095],0000
L218
; hand it on (port)
        MOV  CX,00E2
        PUSH CX
        CALL %P223
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P112 - date the insert value
; Entry: the time on the stack. Exit: AX the timer.
P112    PUSH SI
        PUSH DI
; show the message (entry)
        MOV  DX,%S118
        MOV  AH,09
        INT  21             ; print the message
; show the message (load)
        MOV  DX,%S041
        MOV  AH,09
        INT  21             ; print the message
        POP  DI
        POP  SI
        RET  2              ; and the parameter

; P113 - page the cursor move
; Entry: the segment on the stack. Exit: AX the drive.
P113    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH DI
        PUSH SI
; work out the new value (key)
        MOV  AX,[%V018]
        SUB  AX,SI
        AND  AX,0FF00
        SHL  AX,1
        MOV  [%V176],AX
; print the number in decimal (sector)
        MOV  AX,[%V150]
        MOV  BX,000A
        XOR  CX,CX
L219    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L219
L220    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L220
; hand it on (row)
        MOV  AX,00F6
        PUSH AX
        CALL %P010
; one way or the other (value)
        CMP  BL,66
        JG   %L221
        MOV  BX,0A69
        PUSH BX
        CALL %P082
        JMP  NEAR %L222
L221    XOR  BX,BX
        ADD  BX,2F
L222    POP  SI
        POP  DI
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P114 - error the count clock
; Entry: the print on the stack. Exit: AX the read.
P114    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH DI
; wait for a key, counting (read)
L223    MOV  AH,01
        INT  16
        JNZ  %L224
        INC  WORD PTR [%V039]
        JMP  %L223
L224    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; show the message (segment)
        MOV  DX,%S066
        MOV  AH,09
        INT  21             ; print the message
        POP  DI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P115 - drive the timer value
; Entry: the sector on the stack. Exit: AX the line.
P115    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
; hand it on (offset)
        MOV  CX,00EC
        PUSH CX
        CALL %P198
; read a key and echo it (date)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; convert the text (merge)
        MOV  SI,%S139
        MOV  DI,SI
        MOV  CX,0030
L225    LODSB
        CMP  AL,61
        JB   %L226
        CMP  AL,7A
        JA   %L226
        SUB  AL,20
L226    STOSB
        LOOP %L225
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P116 - offset the date row
; Entry: the window on the stack. Exit: AX the entry.
P116    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH SI
        PUSH BX
; read a key and echo it (sort)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; copy the buffer (load)
        MOV  SI,%BUF1
        MOV  DI,%BUF3
        MOV  CX,001C
        CLD
        REP  MOVSB
        POP  BX
        POP  SI
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P117 - save the window key
; Entry: the delete on the stack. Exit: AX the insert.
P117    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
; copy the buffer (save)
        MOV  SI,%BUF2
        MOV  DI,%BUF1
        MOV  CX,0014
        CLD
        REP  MOVSB
; call the handler from the table (status)
        MOV  BX,[%V075]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T08]
; call the handler from the table (file)
        MOV  BX,[%V172]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T09]
; copy the buffer (drive)
        MOV  SI,%BUF2
        MOV  DI,%BUF5
        MOV  CX,003E
        CLD
        REP  MOVSB
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P118 - menu the printer table
; Entry: the item on the stack. Exit: AX the delete.
P118    PUSH DX
        PUSH DI
        PUSH CX
; work out the new value (option)
        MOV  BX,[%V146]
        ADD  BX,AX
        SUB  BX,1
        MOV  [%V049],BX
; hand it on (copy)
        MOV  CX,00BA
        PUSH CX
        CALL %P059
; call the handler from the table (copy)
        MOV  BX,[%V145]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T01]
; keep the address bytes (sort)
        MOV  AL,%<S137
        MOV  AH,%>S137
        MOV  BYTE PTR [%V120],AL
        TEST BYTE PTR [%V120],80
        JZ   %L227
        NEG  AX
L227    CBW
        POP  CX
        POP  DI
        POP  DX
        RET  2              ; and the parameter

; P119 - load the port offset
; Entry: the load on the stack. Exit: AX the table.
P119    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
        PUSH SI
        PUSH DX
; copy the buffer (drive)
        MOV  SI,%BUF3
        MOV  DI,%BUF4
        MOV  CX,0038
        CLD
        REP  MOVSB
; read a key and echo it (segment)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; convert the text (segment)
        MOV  SI,%S105
        MOV  DI,SI
        MOV  CX,0030
L228    LODSB
        CMP  AL,'0'
        JB   %L229
        CMP  AL,'9'
        JA   %L229
        ADD  AL,20
L229    STOSB
        LOOP %L228
        POP  DX
        POP  SI
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P120 - item the screen move
; Entry: the row on the stack. Exit: AX the option.
P120    PUSH CX
        PUSH SI
; convert the text (count)
        MOV  SI,%S115
        MOV  DI,SI
        MOV  CX,0027
L230    LODSB
        CMP  AL,'A'
        JB   %L231
        CMP  AL,'F'
        JA   %L231
        ADD  AL,20
L231    STOSB
        LOOP %L230
; wait for a key, counting (read)
L232    MOV  AH,01
        INT  16
        JNZ  %L233
        INC  WORD PTR [%V167]
        JMP  %L232
L233    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; work out the new value (table)
        MOV  AX,[%V049]
        XOR  AX,SI
        ADD  AX,0FF00
        MOV  [%V176],AX
; keep the address bytes (status)
        MOV  AL,%<S071
        MOV  AH,%>S071
        MOV  BYTE PTR [%V096],AL
        TEST BYTE PTR [%V096],80
        JZ   %L234
        NEG  AX
L234    CBW
        POP  SI
        POP  CX
        RET  2              ; and the parameter

; P121 - time the file port
; Entry: the time on the stack. Exit: AX the total.
P121    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
; read a key and echo it (file)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; show the message (window)
        MOV  DX,%S023
        MOV  AH,09
        INT  21             ; print the message
; work out the new value (count)
        MOV  DX,[%V102]
        AND  DX,SI
        AND  DX,1
        SHL  DX,1
        MOV  [%V028],DX
; convert the text (file)
        MOV  SI,%S090
        MOV  DI,SI
        MOV  CX,0027
L235    LODSB
        CMP  AL,61
        JB   %L236
        CMP  AL,7A
        JA   %L236
        SUB  AL,20
L236    STOSB
        LOOP %L235
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P122 - port the key merge
; Entry: the file on the stack. Exit: AX the merge.
P122    PUSH BX
        PUSH SI
; keep the address bytes (device)
        MOV  AL,%<S068
        MOV  AH,%>S068
        MOV  BYTE PTR [%V087],AL
        TEST BYTE PTR [%V087],80
        JZ   %L237
        NEG  AX
L237    CBW
; work out the new value (date)
        MOV  BX,[%V054]
        AND  BX,SI
        OR   BX,0FF00
        MOV  [%V148],BX
; wait for a key, counting (search)
L238    MOV  AH,01
        INT  16
        JNZ  %L239
        INC  WORD PTR [%V189]
        JMP  %L238
L239    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
        POP  SI
        POP  BX
        RET  2              ; and the parameter

; P123 - copy the sort replace
; Entry: the window on the stack. Exit: AX the item.
P123    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
        PUSH CX
; call the handler from the table (replace)
        MOV  BX,[%V120]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T12]
; count, and wrap at the limit (option)
        INC  WORD PTR [%V164]
        MOV  AX,[%V164]
        CMP  AX,3E8
        JL   %L240
        MOV  WORD PTR [%V164],0000
L240
; keep the address bytes (open)
        MOV  AL,%<S117
        MOV  AH,%>S117
        MOV  BYTE PTR [%V096],AL
        TEST BYTE PTR [%V096],80
        JZ   %L241
        NEG  AX
L241    CBW
; print the number in decimal (drive)
        MOV  AX,[%V112]
        MOV  BX,000A
        XOR  CX,CX
L242    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L242
L243    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L243
        POP  CX
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P124 - segment the merge close
; Entry: the read on the stack. Exit: AX the date.
P124    PUSH DI
        PUSH SI
; keep the address bytes (copy)
        MOV  AL,%<S112
        MOV  AH,%>S112
        MOV  BYTE PTR [%V131],AL
        TEST BYTE PTR [%V131],80
        JZ   %L244
        NEG  AX
L244    CBW
; one way or the other (key)
        CMP  BL,31
        JAE  %L245
        MOV  BX,0F4BF
        PUSH BX
        CALL %P160
        JMP  NEAR %L246
L245    XOR  BX,BX
        ADD  BX,0C
L246    POP  SI
        POP  DI
        RET  2              ; and the parameter

; P125 - drive the replace printer
; Entry: the device on the stack. Exit: AX the insert.
P125    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH DX
; call the handler from the table (error)
        MOV  BX,[%V115]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T10]
; work out the new value (name)
        MOV  SI,[%V063]
        SUB  SI,DX
        ADD  SI,0F
        SHL  SI,1
        MOV  [%V027],SI
        POP  DX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P126 - item the sector print
; Entry: the file on the stack. Exit: AX the block.
P126    PUSH BX
; wait for a key, counting (clock)
L247    MOV  AH,01
        INT  16
        JNZ  %L248
        INC  WORD PTR [%V146]
        JMP  %L247
L248    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; keep the address bytes (table)
        MOV  AL,%<S055
        MOV  AH,%>S055
        MOV  BYTE PTR [%V002],AL
        TEST BYTE PTR [%V002],80
        JZ   %L249
        NEG  AX
L249    CBW
; convert the text (row)
        MOV  SI,%S152
        MOV  DI,SI
        MOV  CX,002B
L250    LODSB
        CMP  AL,'A'
        JB   %L251
        CMP  AL,'F'
        JA   %L251
        SUB  AL,20
L251    STOSB
        LOOP %L250
        POP  BX
        RET  2              ; and the parameter

; P127 - replace the disk close
; Entry: the date on the stack. Exit: AX the load.
P127    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH DI
; call the handler from the table (save)
        MOV  BX,[%V033]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T11]
; keep the address bytes (line)
        MOV  AL,%<S047
        MOV  AH,%>S047
        MOV  BYTE PTR [%V086],AL
        TEST BYTE PTR [%V086],80
        JZ   %L252
        NEG  AX
L252    CBW
        POP  DI
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P128 - file the device table
; Entry: the move on the stack. Exit: AX the print.
P128    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
; show the message (close)
        MOV  DX,%S153
        MOV  AH,09
        INT  21             ; print the message
; copy the buffer (cursor)
        MOV  SI,%BUF2
        MOV  DI,%BUF5
        MOV  CX,0039
        CLD
        REP  MOVSB
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P129 - option the status item
; Entry: the read on the stack. Exit: AX the port.
P129    PUSH SI
        PUSH BX
        PUSH CX
; count, and wrap at the limit (close)
        INC  WORD PTR [%V103]
        MOV  AX,[%V103]
        CMP  AX,10
        JBE  %L253
        MOV  WORD PTR [%V103],0000
L253
; keep the address bytes (status)
        MOV  AL,%<S003
        MOV  AH,%>S003
        MOV  BYTE PTR [%V069],AL
        TEST BYTE PTR [%V069],80
        JZ   %L254
        NEG  AX
L254    CBW
; print the number in decimal (printer)
        MOV  AX,[%V026]
        MOV  BX,000A
        XOR  CX,CX
L255    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L255
L256    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L256
; show the message (delete)
        MOV  DX,%S043
        MOV  AH,09
        INT  21             ; print the message
        POP  CX
        POP  BX
        POP  SI
        RET  2              ; and the parameter

; P130 - page the key sector
; Entry: the count on the stack. Exit: AX the port.
P130    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
; hand it on (key)
        MOV  AX,00E0
        PUSH AX
        CALL %P196
; work out the new value (offset)
        MOV  AX,[%V017]
        SUB  AX,SI
        OR   AX,2
        MOV  [%V048],AX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P131 - save the write menu
; Entry: the field on the stack. Exit: AX the replace.
P131    PUSH SI
; keep the address bytes (option)
        MOV  AL,%<S136
        MOV  AH,%>S136
        MOV  BYTE PTR [%V020],AL
        TEST BYTE PTR [%V020],80
        JZ   %L257
        NEG  AX
L257    CBW
; convert the text (insert)
        MOV  SI,%S029
        MOV  DI,SI
        MOV  CX,0016
L258    LODSB
        CMP  AL,61
        JB   %L259
        CMP  AL,7A
        JA   %L259
        XOR  AL,20
L259    STOSB
        LOOP %L258
; wait for a key, counting (count)
L260    MOV  AH,01
        INT  16
        JNZ  %L261
        INC  WORD PTR [%V053]
        JMP  %L260
L261    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
        POP  SI
        RET  2              ; and the parameter

; P132 - count the key timer
; Entry: the cursor on the stack. Exit: AX the option.
P132    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH SI
; work out the new value (write)
        MOV  SI,[%V065]
        XOR  SI,DX
        OR   SI,2
        MOV  [%V130],SI
; copy the buffer (offset)
        MOV  SI,%BUF6
        MOV  DI,%BUF2
        MOV  CX,0017
        CLD
        REP  MOVSB
        POP  SI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P133 - count the date help
; Entry: the sector on the stack. Exit: AX the field.
P133    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
; print the number in decimal (write)
        MOV  AX,[%V182]
        MOV  BX,000A
        XOR  CX,CX
L262    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L262
L263    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L263
; count, and wrap at the limit (date)
        INC  WORD PTR [%V037]
        MOV  AX,[%V037]
        CMP  AX,64
        JB   %L264
        MOV  WORD PTR [%V037],0000
L264
; work out the new value (record)
        MOV  BX,[%V014]
        SUB  BX,SI
        ADD  BX,0FF00
        MOV  [%V153],BX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P134 - window the print column
; Entry: the port on the stack. Exit: AX the error.
P134    PUSH DX
        PUSH BX
; one way or the other (replace)
        CMP  AL,76
        JE   %L265
        MOV  BX,182A
        PUSH BX
        CALL %P220
        JMP  NEAR %L266
L265    XOR  BX,BX
        ADD  BX,13
L266
; keep the address bytes (help)
        MOV  AL,%<S074
        MOV  AH,%>S074
        MOV  BYTE PTR [%V118],AL
        TEST BYTE PTR [%V118],80
        JZ   %L267
        NEG  AX
L267    CBW
        POP  BX
        POP  DX
        RET  2              ; and the parameter

; P135 - drive the sector save
; Entry: the open on the stack. Exit: AX the page.
P135    PUSH CX
        PUSH SI
; one way or the other (block)
        CMP  AL,0F
        JAE  %L268
        MOV  BX,0AD76
        PUSH BX
        CALL %P172
        JMP  NEAR %L269
L268    XOR  BX,BX
        ADD  BX,34
L269
; read a key and echo it (open)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; wait for a key, counting (port)
L270    MOV  AH,01
        INT  16
        JNZ  %L271
        INC  WORD PTR [%V141]
        JMP  %L270
L271    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; call the handler from the table (page)
        MOV  BX,[%V011]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T03]
        POP  SI
        POP  CX
        RET  2              ; and the parameter

; P136 - value the cursor device
; Entry: the port on the stack. Exit: AX the drive.
P136    PUSH BX
; keep the address bytes (device)
        MOV  AL,%<S065
        MOV  AH,%>S065
        MOV  BYTE PTR [%V129],AL
        TEST BYTE PTR [%V129],80
        JZ   %L272
        NEG  AX
L272    CBW
; work out the new value (copy)
        MOV  AX,[%V041]
        ADD  AX,BX
        OR   AX,2
        SHL  AX,1
        MOV  [%V053],AX
        POP  BX
        RET  2              ; and the parameter

; P137 - print the option timer
; Entry: the clock on the stack. Exit: AX the load.
P137    PUSH DX
        PUSH SI
        PUSH BX
; hand it on (value)
        MOV  CX,0088
        PUSH CX
        CALL %P192
; show the message (count)
        MOV  DX,%S130
        MOV  AH,09
        INT  21             ; print the message
        POP  BX
        POP  SI
        POP  DX
        RET  2              ; and the parameter

; P138 - column the offset sector
; Entry: the total on the stack. Exit: AX the move.
P138    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH DI
        PUSH BX
; print the number in decimal (table)
        MOV  AX,[%V036]
        MOV  BX,000A
        XOR  CX,CX
L273    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L273
L274    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L274
; count, and wrap at the limit (move)
        INC  WORD PTR [%V021]
        MOV  AX,[%V021]
        CMP  AX,7FFF
        JB   %L275
        MOV  WORD PTR [%V021],0000
L275
; work out the new value (time)
        MOV  SI,[%V157]
        SUB  SI,BX
        OR   SI,1
        MOV  [%V087],SI
; read a key and echo it (option)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  BX
        POP  DI
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P139 - merge the field date
; Entry: the disk on the stack. Exit: AX the date.
P139    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
; hand it on (offset)
        MOV  AX,0019
        PUSH AX
        CALL %P069
; copy the buffer (option)
        MOV  SI,%BUF3
        MOV  DI,%BUF2
        MOV  CX,0010
        CLD
        REP  MOVSB
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P140 - time the write value
; Entry: the close on the stack. Exit: AX the date.
P140    PUSH DX
        PUSH CX
; hand it on (copy)
        MOV  CX,00AD
        PUSH CX
        CALL %P014
; work out the new value (offset)
        MOV  SI,[%V106]
        SUB  SI,DX
        AND  SI,0F
        SHL  SI,1
        MOV  [%V011],SI
; show the message (error)
        MOV  DX,%S167
        MOV  AH,09
        INT  21             ; print the message
; work out the new value (write)
        MOV  DX,[%V036]
        ADD  DX,BX
        ADD  DX,1
        SHL  DX,1
        MOV  [%V031],DX
        POP  CX
        POP  DX
        RET  2              ; and the parameter

; P141 - sector the replace time
; Entry: the insert on the stack. Exit: AX the merge.
P141    PUSH DI
        PUSH CX
        PUSH BX
; show the message (option)
        MOV  DX,%S091
        MOV  AH,09
        INT  21             ; print the message
; copy the buffer (field)
        MOV  SI,%BUF1
        MOV  DI,%BUF6
        MOV  CX,0015
        CLD
        REP  MOVSB
        POP  BX
        POP  CX
        POP  DI
        RET  2              ; and the parameter

; P142 - table the item buffer
; Entry: the total on the stack. Exit: AX the error.
P142    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
; count, and wrap at the limit (disk)
        INC  WORD PTR [%V117]
        MOV  AX,[%V117]
        CMP  AX,3E8
        JBE  %L276
        MOV  WORD PTR [%V117],0000
L276
; work out the new value (time)
        MOV  SI,[%V095]
        AND  SI,DX
        AND  SI,0FF00
        MOV  [%V067],SI
; copy the buffer (block)
        MOV  SI,%BUF2
        MOV  DI,%BUF5
        MOV  CX,002B
        CLD
        REP  MOVSB
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P143 - device the line option
; Entry: the device on the stack. Exit: AX the table.
P143    PUSH BX
        PUSH SI
; hand it on (write)
        MOV  CX,00AD
        PUSH CX
        CALL %P232
; count, and wrap at the limit (date)
        INC  WORD PTR [%V042]
        MOV  AX,[%V042]
        CMP  AX,3E8
        JB   %L277
        MOV  WORD PTR [%V042],0000
L277
; convert the text (total)
        MOV  SI,%S107
        MOV  DI,SI
        MOV  CX,004E
L278    LODSB
        CMP  AL,61
        JB   %L279
        CMP  AL,7A
        JA   %L279
        ADD  AL,20
L279    STOSB
        LOOP %L278
        POP  SI
        POP  BX
        RET  2              ; and the parameter

; P144 - merge the insert screen
; Entry: the menu on the stack. Exit: AX the column.
P144    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
; convert the text (name)
        MOV  SI,%S035
        MOV  DI,SI
        MOV  CX,0015
L280    LODSB
        CMP  AL,61
        JB   %L281
        CMP  AL,7A
        JA   %L281
        ADD  AL,20
L281    STOSB
        LOOP %L280
; work out the new value (device)
        MOV  BX,[%V112]
        SUB  BX,SI
        ADD  BX,0FF00
        SHL  BX,1
        MOV  [%V100],BX
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P145 - help the menu item
; Entry: the time on the stack. Exit: AX the sort.
P145    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH BX
        PUSH SI
; work out the new value (date)
        MOV  DX,[%V180]
        XOR  DX,AX
        ADD  DX,2
        SHL  DX,1
        MOV  [%V062],DX
; copy the buffer (sort)
        MOV  SI,%BUF2
        MOV  DI,%BUF5
        MOV  CX,002A
        CLD
        REP  MOVSB
; read a key and echo it (close)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  SI
        POP  BX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P146 - page the save buffer
; Entry: the offset on the stack. Exit: AX the clock.
P146    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
; work out the new value (row)
        MOV  BX,[%V023]
        ADD  BX,DX
        SUB  BX,80
        SHL  BX,1
        MOV  [%V046],BX
; keep the address bytes (copy)
        MOV  AL,%<S040
        MOV  AH,%>S040
        MOV  BYTE PTR [%V033],AL
        TEST BYTE PTR [%V033],80
        JZ   %L282
        NEG  AX
L282    CBW
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P147 - buffer the merge timer
; Entry: the item on the stack. Exit: AX the status.
P147    PUSH DI
; print the number in decimal (screen)
        MOV  AX,[%V061]
        MOV  BX,000A
        XOR  CX,CX
L283    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L283
L284    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L284
; print the number in decimal (save)
        MOV  AX,[%V156]
        MOV  BX,000A
        XOR  CX,CX
L285    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L285
L286    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L286
; work out the new value (status)
        MOV  SI,[%V160]
        ADD  SI,DX
        OR   SI,80
        MOV  [%V144],SI
        POP  DI
        RET  2              ; and the parameter

; P148 - total the page file
; Entry: the sort on the stack. Exit: AX the delete.
P148    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
        PUSH DI
; work out the new value (row)
        MOV  DX,[%V023]
        AND  DX,AX
        ADD  DX,0FF00
        MOV  [%V109],DX
; one way or the other (block)
        CMP  BL,3
        JA   %L287
        MOV  BX,43E1
        PUSH BX
        CALL %P207
        JMP  NEAR %L288
L287    XOR  BX,BX
        ADD  BX,37
L288    POP  DI
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P149 - device the value segment
; Entry: the file on the stack. Exit: AX the file.
P149    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH CX
        PUSH DI
; hand it on (error)
        MOV  AX,0059
        PUSH AX
        CALL %P199
; call the handler from the table (option)
        MOV  BX,[%V119]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T06]
        POP  DI
        POP  CX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P150 - record the timer sort
; Entry: the printer on the stack. Exit: AX the option.
P150    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH BX
        PUSH SI
; hand it on (read)
        MOV  AX,0000
        PUSH AX
        CALL %P100
; work out the new value (save)
        MOV  AX,[%V093]
        OR   AX,SI
        ADD  AX,0F
        SHL  AX,1
        MOV  [%V114],AX
; show the message (error)
        MOV  DX,%S114
        MOV  AH,09
        INT  21             ; print the message
; work out the new value (file)
        MOV  SI,[%V125]
        ADD  SI,BX
        AND  SI,0FF00
        SHL  SI,1
        MOV  [%V115],SI
        POP  SI
        POP  BX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P151 - load the page line
; Entry: the column on the stack. Exit: AX the page.
P151    PUSH BX
        PUSH SI
        PUSH CX
; hand it on (column)
        MOV  CX,0081
        PUSH CX
        CALL %P018
; print the number in decimal (disk)
        MOV  AX,[%V079]
        MOV  BX,000A
        XOR  CX,CX
L289    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L289
L290    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L290
; read a key and echo it (window)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  CX
        POP  SI
        POP  BX
        RET  2              ; and the parameter

; P152 - timer the table file
; Entry: the search on the stack. Exit: AX the buffer.
P152    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH BX
        PUSH DI
; call the handler from the table (date)
        MOV  BX,[%V110]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T07]
; one way or the other (entry)
        CMP  AX,3D
        JAE  %L291
        MOV  BX,0D0A3
        PUSH BX
        CALL %P107
        JMP  NEAR %L292
L291    XOR  BX,BX
        ADD  BX,2E
L292
; copy the buffer (sector)
        MOV  SI,%BUF3
        MOV  DI,%BUF4
        MOV  CX,0017
        CLD
        REP  MOVSB
        POP  DI
        POP  BX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P153 - printer the open date
; Entry: the write on the stack. Exit: AX the open.
P153    PUSH SI
; count, and wrap at the limit (sector)
        INC  WORD PTR [%V044]
        MOV  AX,[%V044]
        CMP  AX,7FFF
        JBE  %L293
        MOV  WORD PTR [%V044],0000
L293
; wait for a key, counting (save)
L294    MOV  AH,01
        INT  16
        JNZ  %L295
        INC  WORD PTR [%V051]
        JMP  %L294
L295    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; wait for a key, counting (option)
L296    MOV  AH,01
        INT  16
        JNZ  %L297
        INC  WORD PTR [%V054]
        JMP  %L296
L297    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; keep the address bytes (page)
        MOV  AL,%<S077
        MOV  AH,%>S077
        MOV  BYTE PTR [%V186],AL
        TEST BYTE PTR [%V186],80
        JZ   %L298
        NEG  AX
L298    CBW
        POP  SI
        RET  2              ; and the parameter

; P154 - copy the date screen
; Entry: the value on the stack. Exit: AX the offset.
P154    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH BX
; hand it on (table)
        MOV  CX,0002
        PUSH CX
        CALL %P205
; count, and wrap at the limit (copy)
        INC  WORD PTR [%V107]
        MOV  AX,[%V107]
        CMP  AX,%MAXITEM
        JL   %L299
        MOV  WORD PTR [%V107],0000
L299
; hand it on (cursor)
        MOV  AX,00FD
        PUSH AX
        CALL %P200
; call the handler from the table (replace)
        MOV  BX,[%V052]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T11]
        POP  BX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P155 - block the name error
; Entry: the save on the stack. Exit: AX the close.
P155    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH SI
        PUSH CX
; count, and wrap at the limit (port)
        INC  WORD PTR [%V140]
        MOV  AX,[%V140]
        CMP  AX,%MAXITEM
        JL   %L300
        MOV  WORD PTR [%V140],0000
L300
; hand it on (block)
        MOV  CX,006E
        PUSH CX
        CALL %P003
; read a key and echo it (table)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; show the message (sector)
        MOV  DX,%S134
        MOV  AH,09
        INT  21             ; print the message
        POP  CX
        POP  SI
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P156 - time the field copy
; Entry: the file on the stack. Exit: AX the open.
P156    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
        PUSH SI
        PUSH CX
; work out the new value (write)
        MOV  DX,[%V127]
        SUB  DX,SI
        ADD  DX,0F
        SHL  DX,1
        MOV  [%V096],DX
; hand it on (close)
        MOV  CX,0084
        PUSH CX
        CALL %P063
; keep the address bytes (printer)
        MOV  AL,%<S148
        MOV  AH,%>S148
        MOV  BYTE PTR [%V030],AL
        TEST BYTE PTR [%V030],80
        JZ   %L301
        NEG  AX
L301    CBW
        POP  CX
        POP  SI
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P157 - window the line value
; Entry: the replace on the stack. Exit: AX the drive.
P157    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH CX
        PUSH DX
; work out the new value (device)
        MOV  BX,[%V176]
        ADD  BX,AX
        ADD  BX,80
        SHL  BX,1
        MOV  [%V154],BX
; call the handler from the table (segment)
        MOV  BX,[%V090]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T01]
; wait for a key, counting (date)
L302    MOV  AH,01
        INT  16
        JNZ  %L303
        INC  WORD PTR [%V057]
        JMP  %L302
L303    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
        POP  DX
        POP  CX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P158 - total the field key
; Entry: the entry on the stack. Exit: AX the row.
P158    PUSH DX
        PUSH DI
; count, and wrap at the limit (timer)
        INC  WORD PTR [%V108]
        MOV  AX,[%V108]
        CMP  AX,10
        JL   %L304
        MOV  WORD PTR [%V108],0000
L304
; call the handler from the table (copy)
        MOV  BX,[%V026]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T08]
; wait for a key, counting (drive)
L305    MOV  AH,01
        INT  16
        JNZ  %L306
        INC  WORD PTR [%V102]
        JMP  %L305
L306    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; read a key and echo it (insert)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  DI
        POP  DX
        RET  2              ; and the parameter

; P159 - window the help menu
; Entry: the open on the stack. Exit: AX the key.
P159    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH CX
        PUSH DI
; hand it on (move)
        MOV  AX,0096
        PUSH AX
        CALL %P110
; show the message (cursor)
        MOV  DX,%S055
        MOV  AH,09
        INT  21             ; print the message
; hand it on (move)
        MOV  CX,00B1
        PUSH CX
        CALL %P232
        POP  DI
        POP  CX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P160 - write the move segment
; Entry: the total on the stack. Exit: AX the replace.
P160    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
; hand it on (segment)
        MOV  AX,00E9
        PUSH AX
        CALL %P022
; read a key and echo it (sort)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; read a key and echo it (write)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P161 - screen the disk buffer
; Entry: the insert on the stack. Exit: AX the option.
P161    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH CX
        PUSH DX
; hand it on (record)
        MOV  AX,0087
        PUSH AX
        CALL %P098
; work out the new value (name)
        MOV  AX,[%V030]
        AND  AX,DX
        OR   AX,0FF00
        SHL  AX,1
        MOV  [%V055],AX
        POP  DX
        POP  CX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P162 - status the record insert
; Entry: the timer on the stack. Exit: AX the error.
P162    PUSH DI
; read a key and echo it (offset)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; call the handler from the table (merge)
        MOV  BX,[%V157]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T09]
; one way or the other (delete)
        CMP  AX,23
        JNE  %L307
        MOV  BX,4ECF
        PUSH BX
        CALL %P145
        JMP  NEAR %L308
L307    XOR  BX,BX
        ADD  BX,30
L308
; copy the buffer (close)
        MOV  SI,%BUF1
        MOV  DI,%BUF6
        MOV  CX,0022
        CLD
        REP  MOVSB
        POP  DI
        RET  2              ; and the parameter

; P163 - save the date menu
; Entry: the merge on the stack. Exit: AX the open.
P163    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
; count, and wrap at the limit (clock)
        INC  WORD PTR [%V028]
        MOV  AX,[%V028]
        CMP  AX,3E8
        JL   %L309
        MOV  WORD PTR [%V028],0000
L309
; hand it on (line)
        MOV  AX,007F
        PUSH AX
        CALL %P102
; keep the address bytes (buffer)
        MOV  AL,%<S119
        MOV  AH,%>S119
        MOV  BYTE PTR [%V084],AL
        TEST BYTE PTR [%V084],80
        JZ   %L310
        NEG  AX
L310    CBW
; convert the text (item)
        MOV  SI,%S090
        MOV  DI,SI
        MOV  CX,0031
L311    LODSB
        CMP  AL,61
        JB   %L312
        CMP  AL,7A
        JA   %L312
        XOR  AL,20
L312    STOSB
        LOOP %L311
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P164 - copy the replace block
; Entry: the load on the stack. Exit: AX the column.
P164    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH BX
        PUSH SI
; work out the new value (name)
        MOV  DX,[%V173]
        AND  DX,BX
        AND  DX,1
        SHL  DX,1
        MOV  [%V027],DX
; wait for a key, counting (item)
L313    MOV  AH,01
        INT  16
        JNZ  %L314
        INC  WORD PTR [%V045]
        JMP  %L313
L314    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; copy the buffer (record)
        MOV  SI,%BUF6
        MOV  DI,%BUF1
        MOV  CX,0030
        CLD
        REP  MOVSB
        POP  SI
        POP  BX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P165 - port the open time
; Entry: the date on the stack. Exit: AX the column.
P165    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
; hand it on (segment)
        MOV  AX,00E2
        PUSH AX
        CALL %P041
; copy the buffer (record)
        MOV  SI,%BUF4
        MOV  DI,%BUF6
        MOV  CX,0034
        CLD
        REP  MOVSB
; copy the buffer (help)
        MOV  SI,%BUF5
        MOV  DI,%BUF2
        MOV  CX,002C
        CLD
        REP  MOVSB
; keep the address bytes (drive)
        MOV  AL,%<S100
        MOV  AH,%>S100
        MOV  BYTE PTR [%V037],AL
        TEST BYTE PTR [%V037],80
        JZ   %L315
        NEG  AX
L315    CBW
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P166 - option the sort insert
; Entry: the menu on the stack. Exit: AX the close.
P166    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH CX
; work out the new value (record)
        MOV  SI,[%V033]
        ADD  SI,AX
        SUB  SI,0F
        SHL  SI,1
        MOV  [%V030],SI
; wait for a key, counting (port)
L316    MOV  AH,01
        INT  16
        JNZ  %L317
        INC  WORD PTR [%V106]
        JMP  %L316
L317    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; count, and wrap at the limit (cursor)
        INC  WORD PTR [%V070]
        MOV  AX,[%V070]
        CMP  AX,64
        JL   %L318
        MOV  WORD PTR [%V070],0000
L318    POP  CX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P167 - open the window name
; Entry: the sort on the stack. Exit: AX the field.
P167    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
; show the message (field)
        MOV  DX,%S039
        MOV  AH,09
        INT  21             ; print the message
; count, and wrap at the limit (save)
        INC  WORD PTR [%V131]
        MOV  AX,[%V131]
        CMP  AX,%MAXITEM
        JL   %L319
        MOV  WORD PTR [%V131],0000
L319    POP  DI
        POP  BP
        RET  2              ; and the parameter

; P168 - offset the record help
; Entry: the page on the stack. Exit: AX the close.
P168    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
        PUSH DX
        PUSH CX
; print the number in decimal (clock)
        MOV  AX,[%V021]
        MOV  BX,000A
        XOR  CX,CX
L320    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L320
L321    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L321
; wait for a key, counting (record)
L322    MOV  AH,01
        INT  16
        JNZ  %L323
        INC  WORD PTR [%V126]
        JMP  %L322
L323    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
        POP  CX
        POP  DX
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P169 - disk the print date
; Entry: the save on the stack. Exit: AX the value.
P169    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH SI
        PUSH BX
; wait for a key, counting (segment)
L324    MOV  AH,01
        INT  16
        JNZ  %L325
        INC  WORD PTR [%V019]
        JMP  %L324
L325    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; work out the new value (field)
        MOV  AX,[%V072]
        AND  AX,DX
        OR   AX,80
        MOV  [%V032],AX
; hand it on (screen)
        MOV  AX,00A3
        PUSH AX
        CALL %P093
; convert the text (search)
        MOV  SI,%S025
        MOV  DI,SI
        MOV  CX,0031
L326    LODSB
        CMP  AL,'0'
        JB   %L327
        CMP  AL,'9'
        JA   %L327
        XOR  AL,20
L327    STOSB
        LOOP %L326
        POP  BX
        POP  SI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P170 - count the sector port
; Entry: the name on the stack. Exit: AX the table.
P170    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH DX
        PUSH CX
; hand it on (close)
        MOV  AX,007F
        PUSH AX
        CALL %P007
; count, and wrap at the limit (insert)
        INC  WORD PTR [%V104]
        MOV  AX,[%V104]
        CMP  AX,7FFF
        JB   %L328
        MOV  WORD PTR [%V104],0000
L328    POP  CX
        POP  DX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P171 - buffer the buffer cursor
; Entry: the screen on the stack. Exit: AX the load.
P171    PUSH BX
        PUSH DI
        PUSH CX
; convert the text (block)
        MOV  SI,%S075
        MOV  DI,SI
        MOV  CX,0014
L329    LODSB
        CMP  AL,'A'
        JB   %L330
        CMP  AL,'F'
        JA   %L330
        ADD  AL,20
L330    STOSB
        LOOP %L329
; wait for a key, counting (segment)
L331    MOV  AH,01
        INT  16
        JNZ  %L332
        INC  WORD PTR [%V098]
        JMP  %L331
L332    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; keep the address bytes (delete)
        MOV  AL,%<S128
        MOV  AH,%>S128
        MOV  BYTE PTR [%V127],AL
        TEST BYTE PTR [%V127],80
        JZ   %L333
        NEG  AX
L333    CBW
        POP  CX
        POP  DI
        POP  BX
        RET  2              ; and the parameter

; P172 - row the drive clock
; Entry: the option on the stack. Exit: AX the column.
P172    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH DI
        PUSH BX
; copy the buffer (page)
        MOV  SI,%BUF4
        MOV  DI,%BUF6
        MOV  CX,000D
        CLD
        REP  MOVSB
; count, and wrap at the limit (entry)
        INC  WORD PTR [%V023]
        MOV  AX,[%V023]
        CMP  AX,%MAXITEM
        JB   %L334
        MOV  WORD PTR [%V023],0000
L334    POP  BX
        POP  DI
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P173 - printer the item error
; Entry: the help on the stack. Exit: AX the delete.
P173    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH DX
        PUSH SI
; copy the buffer (name)
        MOV  SI,%BUF2
        MOV  DI,%BUF3
        MOV  CX,0008
        CLD
        REP  MOVSB
; keep the address bytes (search)
        MOV  AL,%<S103
        MOV  AH,%>S103
        MOV  BYTE PTR [%V084],AL
        TEST BYTE PTR [%V084],80
        JZ   %L335
        NEG  AX
L335    CBW
        POP  SI
        POP  DX
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P174 - item the total open
; Entry: the page on the stack. Exit: AX the move.
P174    PUSH DI
; hand it on (read)
        MOV  AX,00D0
        PUSH AX
        CALL %P085
; read a key and echo it (line)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; copy the buffer (timer)
        MOV  SI,%BUF1
        MOV  DI,%BUF2
        MOV  CX,0038
        CLD
        REP  MOVSB
        POP  DI
        RET  2              ; and the parameter

; P175 - sector the key total
; Entry: the field on the stack. Exit: AX the option.
P175    PUSH BX
        PUSH DI
        PUSH DX
; work out the new value (column)
        MOV  BX,[%V001]
        SUB  BX,SI
        AND  BX,0F
        MOV  [%V167],BX
; print the number in decimal (key)
        MOV  AX,[%V121]
        MOV  BX,000A
        XOR  CX,CX
L336    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L336
L337    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L337
; call the handler from the table (status)
        MOV  BX,[%V069]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T12]
; count, and wrap at the limit (buffer)
        INC  WORD PTR [%V162]
        MOV  AX,[%V162]
        CMP  AX,3E8
        JBE  %L338
        MOV  WORD PTR [%V162],0000
L338    POP  DX
        POP  DI
        POP  BX
        RET  2              ; and the parameter

; P176 - delete the load window
; Entry: the time on the stack. Exit: AX the clock.
P176    PUSH CX
; call the handler from the table (error)
        MOV  BX,[%V134]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T12]
; keep the address bytes (drive)
        MOV  AL,%<S085
        MOV  AH,%>S085
        MOV  BYTE PTR [%V075],AL
        TEST BYTE PTR [%V075],80
        JZ   %L339
        NEG  AX
L339    CBW
; hand it on (device)
        MOV  AX,00D6
        PUSH AX
        CALL %P195
; count, and wrap at the limit (replace)
        INC  WORD PTR [%V023]
        MOV  AX,[%V023]
        CMP  AX,7FFF
        JB   %L340
        MOV  WORD PTR [%V023],0000
L340    POP  CX
        RET  2              ; and the parameter

; P177 - record the time cursor
; Entry: the total on the stack. Exit: AX the write.
P177    PUSH BX
; print the number in decimal (block)
        MOV  AX,[%V012]
        MOV  BX,000A
        XOR  CX,CX
L341    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L341
L342    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L342
; convert the text (printer)
        MOV  SI,%S014
        MOV  DI,SI
        MOV  CX,000E
L343    LODSB
        CMP  AL,61
        JB   %L344
        CMP  AL,7A
        JA   %L344
        SUB  AL,20
L344    STOSB
        LOOP %L343
; show the message (page)
        MOV  DX,%S031
        MOV  AH,09
        INT  21             ; print the message
        POP  BX
        RET  2              ; and the parameter

; P178 - field the field write
; Entry: the write on the stack. Exit: AX the buffer.
P178    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH SI
; print the number in decimal (merge)
        MOV  AX,[%V078]
        MOV  BX,000A
        XOR  CX,CX
L345    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L345
L346    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L346
; copy the buffer (write)
        MOV  SI,%BUF2
        MOV  DI,%BUF5
        MOV  CX,001E
        CLD
        REP  MOVSB
; work out the new value (disk)
        MOV  DX,[%V146]
        OR   DX,SI
        OR   DX,80
        MOV  [%V176],DX
        POP  SI
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P179 - copy the page table
; Entry: the window on the stack. Exit: AX the item.
P179    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH BX
        PUSH SI
; hand it on (offset)
        MOV  CX,0061
        PUSH CX
        CALL %P035
; convert the text (item)
        MOV  SI,%S063
        MOV  DI,SI
        MOV  CX,0012
L347    LODSB
        CMP  AL,'A'
        JB   %L348
        CMP  AL,'F'
        JA   %L348
        SUB  AL,20
L348    STOSB
        LOOP %L347
; convert the text (insert)
        MOV  SI,%S073
        MOV  DI,SI
        MOV  CX,000C
L349    LODSB
        CMP  AL,61
        JB   %L350
        CMP  AL,7A
        JA   %L350
        SUB  AL,20
L350    STOSB
        LOOP %L349
        POP  SI
        POP  BX
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P180 - buffer the page delete
; Entry: the printer on the stack. Exit: AX the print.
P180    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
; print the number in decimal (column)
        MOV  AX,[%V019]
        MOV  BX,000A
        XOR  CX,CX
L351    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L351
L352    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L352
; wait for a key, counting (row)
L353    MOV  AH,01
        INT  16
        JNZ  %L354
        INC  WORD PTR [%V163]
        JMP  %L353
L354    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; convert the text (date)
        MOV  SI,%S045
        MOV  DI,SI
        MOV  CX,0026
L355    LODSB
        CMP  AL,61
        JB   %L356
        CMP  AL,7A
        JA   %L356
        ADD  AL,20
L356    STOSB
        LOOP %L355
; show the message (port)
        MOV  DX,%S094
        MOV  AH,09
        INT  21             ; print the message
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P181 - drive the menu replace
; Entry: the time on the stack. Exit: AX the name.
P181    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH SI
        PUSH DX
; wait for a key, counting (sector)
L357    MOV  AH,01
        INT  16
        JNZ  %L358
        INC  WORD PTR [%V142]
        JMP  %L357
L358    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; show the message (help)
        MOV  DX,%S054
        MOV  AH,09
        INT  21             ; print the message
; keep the address bytes (item)
        MOV  AL,%<S023
        MOV  AH,%>S023
        MOV  BYTE PTR [%V055],AL
        TEST BYTE PTR [%V055],80
        JZ   %L359
        NEG  AX
L359    CBW
; read a key and echo it (print)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  DX
        POP  SI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P182 - write the option time
; Entry: the close on the stack. Exit: AX the delete.
P182    PUSH DI
        PUSH DX
        PUSH BX
; read a key and echo it (timer)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; work out the new value (search)
        MOV  SI,[%V053]
        ADD  SI,BX
        ADD  SI,80
        MOV  [%V141],SI
        POP  BX
        POP  DX
        POP  DI
        RET  2              ; and the parameter

; P183 - save the write sector
; Entry: the delete on the stack. Exit: AX the sort.
P183    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH CX
        PUSH SI
; call the handler from the table (drive)
        MOV  BX,[%V035]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T03]
; count, and wrap at the limit (disk)
        INC  WORD PTR [%V175]
        MOV  AX,[%V175]
        CMP  AX,%MAXITEM
        JBE  %L360
        MOV  WORD PTR [%V175],0000
L360    POP  SI
        POP  CX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P184 - error the delete save
; Entry: the timer on the stack. Exit: AX the option.
P184    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH DI
        PUSH SI
; hand it on (clock)
        MOV  CX,004E
        PUSH CX
        CALL %P209
; print the number in decimal (help)
        MOV  AX,[%V117]
        MOV  BX,000A
        XOR  CX,CX
L361    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L361
L362    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L362
; show the message (timer)
        MOV  DX,%S026
        MOV  AH,09
        INT  21             ; print the message
; one way or the other (name)
        CMP  AL,57
        JLE  %L363
        MOV  BX,1CD6
        PUSH BX
        CALL %P237
        JMP  NEAR %L364
L363    XOR  BX,BX
        ADD  BX,0A
L364    POP  SI
        POP  DI
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P185 - window the read close
; Entry: the offset on the stack. Exit: AX the line.
P185    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH BX
; print the number in decimal (insert)
        MOV  AX,[%V076]
        MOV  BX,000A
        XOR  CX,CX
L365    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L365
L366    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L366
; print the number in decimal (column)
        MOV  AX,[%V173]
        MOV  BX,000A
        XOR  CX,CX
L367    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L367
L368    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L368
        POP  BX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P186 - sector the drive buffer
; Entry: the block on the stack. Exit: AX the disk.
P186    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
; convert the text (port)
        MOV  SI,%S080
        MOV  DI,SI
        MOV  CX,0029
L369    LODSB
        CMP  AL,'A'
        JB   %L370
        CMP  AL,'F'
        JA   %L370
        XOR  AL,20
L370    STOSB
        LOOP %L369
; one way or the other (save)
        CMP  CX,32
        JLE  %L371
        MOV  DX,023E
        PUSH DX
        CALL %P054
        JMP  NEAR %L372
L371    XOR  BX,BX
        ADD  BX,34
L372
; wait for a key, counting (insert)
L373    MOV  AH,01
        INT  16
        JNZ  %L374
        INC  WORD PTR [%V035]
        JMP  %L373
L374    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; work out the new value (name)
        MOV  AX,[%V075]
        SUB  AX,SI
        OR   AX,100
        SHL  AX,1
        MOV  [%V178],AX
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P187 - print the time print
; Entry: the open on the stack. Exit: AX the load.
P187    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH DX
        PUSH CX
; count, and wrap at the limit (merge)
        INC  WORD PTR [%V108]
        MOV  AX,[%V108]
        CMP  AX,7FFF
        JL   %L375
        MOV  WORD PTR [%V108],0000
L375
; hand it on (table)
        MOV  AX,000E
        PUSH AX
        CALL %P108
; convert the text (name)
        MOV  SI,%S068
        MOV  DI,SI
        MOV  CX,003C
L376    LODSB
        CMP  AL,'0'
        JB   %L377
        CMP  AL,'9'
        JA   %L377
        XOR  AL,20
L377    STOSB
        LOOP %L376
        POP  CX
        POP  DX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P188 - line the delete item
; Entry: the read on the stack. Exit: AX the value.
P188    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH SI
        PUSH BX
; work out the new value (printer)
        MOV  AX,[%V089]
        SUB  AX,BX
        AND  AX,80
        MOV  [%V154],AX
; show the message (insert)
        MOV  DX,%S012
        MOV  AH,09
        INT  21             ; print the message
; call the handler from the table (sort)
        MOV  BX,[%V122]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T12]
; work out the new value (printer)
        MOV  BX,[%V113]
        AND  BX,SI
        AND  BX,0F
        MOV  [%V022],BX
        POP  BX
        POP  SI
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P189 - cursor the name replace
; Entry: the error on the stack. Exit: AX the name.
P189    PUSH CX
        PUSH BX
        PUSH DX
; convert the text (printer)
        MOV  SI,%S068
        MOV  DI,SI
        MOV  CX,0037
L378    LODSB
        CMP  AL,61
        JB   %L379
        CMP  AL,7A
        JA   %L379
        SUB  AL,20
L379    STOSB
        LOOP %L378
; keep the address bytes (date)
        MOV  AL,%<S028
        MOV  AH,%>S028
        MOV  BYTE PTR [%V186],AL
        TEST BYTE PTR [%V186],80
        JZ   %L380
        NEG  AX
L380    CBW
; hand it on (entry)
        MOV  CX,000C
        PUSH CX
        CALL %P207
        POP  DX
        POP  BX
        POP  CX
        RET  2              ; and the parameter

; P190 - open the search block
; Entry: the screen on the stack. Exit: AX the block.
P190    PUSH DX
; hand it on (printer)
        MOV  AX,00CB
        PUSH AX
        CALL %P180
; call the handler from the table (total)
        MOV  BX,[%V190]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T09]
        POP  DX
        RET  2              ; and the parameter

; P191 - window the value menu
; Entry: the insert on the stack. Exit: AX the count.
P191    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH BX
; one way or the other (sector)
        CMP  AL,4B
        JAE  %L381
        MOV  DX,0AF1B
        PUSH DX
        CALL %P226
        JMP  NEAR %L382
L381    XOR  BX,BX
        ADD  BX,17
L382
; read a key and echo it (row)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; read a key and echo it (close)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; read a key and echo it (port)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  BX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P192 - disk the timer move
; Entry: the line on the stack. Exit: AX the file.
P192    PUSH DI
; read a key and echo it (window)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; one way or the other (screen)
        CMP  CX,7E
        JA   %L383
        MOV  BX,2FAE
        PUSH BX
        CALL %P103
        JMP  NEAR %L384
L383    XOR  BX,BX
        ADD  BX,9
L384
; call the handler from the table (port)
        MOV  BX,[%V037]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T01]
        POP  DI
        RET  2              ; and the parameter

; P193 - count the disk cursor
; Entry: the value on the stack. Exit: AX the write.
P193    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH DI
        PUSH CX
; hand it on (key)
        MOV  AX,0050
        PUSH AX
        CALL %P194
; copy the buffer (row)
        MOV  SI,%BUF1
        MOV  DI,%BUF5
        MOV  CX,002C
        CLD
        REP  MOVSB
        POP  CX
        POP  DI
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P194 - printer the name timer
; Entry: the merge on the stack. Exit: AX the key.
P194    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
; print the number in decimal (total)
        MOV  AX,[%V016]
        MOV  BX,000A
        XOR  CX,CX
L385    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L385
L386    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L386
; wait for a key, counting (row)
L387    MOV  AH,01
        INT  16
        JNZ  %L388
        INC  WORD PTR [%V070]
        JMP  %L387
L388    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; work out the new value (date)
        MOV  BX,[%V024]
        SUB  BX,SI
        ADD  BX,0FF00
        MOV  [%V175],BX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P195 - record the merge segment
; Entry: the sort on the stack. Exit: AX the page.
P195    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH DX
; wait for a key, counting (port)
L389    MOV  AH,01
        INT  16
        JNZ  %L390
        INC  WORD PTR [%V141]
        JMP  %L389
L390    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; one way or the other (error)
        CMP  BL,50
        JNE  %L391
        MOV  DX,2F69
        PUSH DX
        CALL %P150
        JMP  NEAR %L392
L391    XOR  BX,BX
        ADD  BX,2C
L392
; show the message (time)
        MOV  DX,%S050
        MOV  AH,09
        INT  21             ; print the message
; work out the new value (delete)
        MOV  DX,[%V147]
        OR   DX,SI
        AND  DX,1
        SHL  DX,1
        MOV  [%V151],DX
        POP  DX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P196 - menu the sector save
; Entry: the entry on the stack. Exit: AX the menu.
P196    PUSH CX
; convert the text (search)
        MOV  SI,%S147
        MOV  DI,SI
        MOV  CX,0032
L393    LODSB
        CMP  AL,61
        JB   %L394
        CMP  AL,7A
        JA   %L394
        ADD  AL,20
L394    STOSB
        LOOP %L393
; work out the new value (buffer)
        MOV  SI,[%V185]
        XOR  SI,DX
        OR   SI,100
        MOV  [%V003],SI
; count, and wrap at the limit (name)
        INC  WORD PTR [%V094]
        MOV  AX,[%V094]
        CMP  AX,7FFF
        JBE  %L395
        MOV  WORD PTR [%V094],0000
L395
; copy the buffer (item)
        MOV  SI,%BUF3
        MOV  DI,%BUF2
        MOV  CX,0022
        CLD
        REP  MOVSB
        POP  CX
        RET  2              ; and the parameter

; P197 - name the insert total
; Entry: the table on the stack. Exit: AX the value.
P197    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH SI
        PUSH DI
; read a key and echo it (print)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; copy the buffer (date)
        MOV  SI,%BUF2
        MOV  DI,%BUF6
        MOV  CX,0010
        CLD
        REP  MOVSB
; wait for a key, counting (menu)
L396    MOV  AH,01
        INT  16
        JNZ  %L397
        INC  WORD PTR [%V112]
        JMP  %L396
L397    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
        POP  DI
        POP  SI
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P198 - block the time merge
; Entry: the load on the stack. Exit: AX the clock.
P198    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH DX
        PUSH BX
; call the handler from the table (item)
        MOV  BX,[%V068]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T01]
; keep the address bytes (segment)
        MOV  AL,%<S154
        MOV  AH,%>S154
        MOV  BYTE PTR [%V150],AL
        TEST BYTE PTR [%V150],80
        JZ   %L398
        NEG  AX
L398    CBW
; work out the new value (save)
        MOV  SI,[%V169]
        SUB  SI,BX
        AND  SI,0FF00
        SHL  SI,1
        MOV  [%V095],SI
        POP  BX
        POP  DX
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P199 - field the error option
; Entry: the page on the stack. Exit: AX the value.
P199    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH SI
; copy the buffer (screen)
        MOV  SI,%BUF4
        MOV  DI,%BUF5
        MOV  CX,0006
        CLD
        REP  MOVSB
; convert the text (search)
        MOV  SI,%S149
        MOV  DI,SI
        MOV  CX,001D
L399    LODSB
        CMP  AL,'0'
        JB   %L400
        CMP  AL,'9'
        JA   %L400
        SUB  AL,20
L400    STOSB
        LOOP %L399
; convert the text (copy)
        MOV  SI,%S138
        MOV  DI,SI
        MOV  CX,0028
L401    LODSB
        CMP  AL,'0'
        JB   %L402
        CMP  AL,'9'
        JA   %L402
        XOR  AL,20
L402    STOSB
        LOOP %L401
; print the number in decimal (field)
        MOV  AX,[%V018]
        MOV  BX,000A
        XOR  CX,CX
L403    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L403
L404    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L404
        POP  SI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P200 - drive the total save
; Entry: the row on the stack. Exit: AX the load.
P200    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
; work out the new value (window)
        MOV  AX,[%V084]
        SUB  AX,DX
        OR   AX,80
        MOV  [%V074],AX
; read a key and echo it (load)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; copy the buffer (replace)
        MOV  SI,%BUF3
        MOV  DI,%BUF1
        MOV  CX,0032
        CLD
        REP  MOVSB
; work out the new value (cursor)
        MOV  AX,[%V146]
        OR   AX,BX
        OR   AX,80
        MOV  [%V066],AX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P201 - segment the print copy
; Entry: the load on the stack. Exit: AX the disk.
P201    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH BX
; work out the new value (replace)
        MOV  BX,[%V053]
        OR   BX,SI
        SUB  BX,80
        SHL  BX,1
        MOV  [%V188],BX
; wait for a key, counting (save)
L405    MOV  AH,01
        INT  16
        JNZ  %L406
        INC  WORD PTR [%V121]
        JMP  %L405
L406    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; call the handler from the table (field)
        MOV  BX,[%V085]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T09]
        POP  BX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P202 - menu the clock buffer
; Entry: the file on the stack. Exit: AX the insert.
P202    PUSH BX
        PUSH DI
        PUSH CX
; work out the new value (merge)
        MOV  BX,[%V122]
        XOR  BX,DX
        OR   BX,2
        SHL  BX,1
        MOV  [%V098],BX
; count, and wrap at the limit (option)
        INC  WORD PTR [%V064]
        MOV  AX,[%V064]
        CMP  AX,3E8
        JB   %L407
        MOV  WORD PTR [%V064],0000
L407
; call the handler from the table (replace)
        MOV  BX,[%V070]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T02]
; copy the buffer (status)
        MOV  SI,%BUF1
        MOV  DI,%BUF5
        MOV  CX,003F
        CLD
        REP  MOVSB
        POP  CX
        POP  DI
        POP  BX
        RET  2              ; and the parameter

; P203 - name the search copy
; Entry: the help on the stack. Exit: AX the time.
P203    PUSH DX
; hand it on (buffer)
        MOV  AX,00DE
        PUSH AX
        CALL %P018
; print the number in decimal (delete)
        MOV  AX,[%V027]
        MOV  BX,000A
        XOR  CX,CX
L408    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L408
L409    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L409
; read a key and echo it (printer)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; work out the new value (print)
        MOV  SI,[%V109]
        XOR  SI,DX
        ADD  SI,1
        MOV  [%V123],SI
        POP  DX
        RET  2              ; and the parameter

; P204 - time the delete column
; Entry: the value on the stack. Exit: AX the read.
P204    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH SI
; keep the address bytes (row)
        MOV  AL,%<S095
        MOV  AH,%>S095
        MOV  BYTE PTR [%V039],AL
        TEST BYTE PTR [%V039],80
        JZ   %L410
        NEG  AX
L410    CBW
; work out the new value (column)
        MOV  AX,[%V013]
        AND  AX,DX
        ADD  AX,0FF00
        SHL  AX,1
        MOV  [%V019],AX
        POP  SI
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P205 - total the sector item
; Entry: the item on the stack. Exit: AX the printer.
P205    PUSH CX
        PUSH BX
        PUSH DX
; call the handler from the table (printer)
        MOV  BX,[%V040]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T06]
; hand it on (write)
        MOV  AX,0087
        PUSH AX
        CALL %P211
        POP  DX
        POP  BX
        POP  CX
        RET  2              ; and the parameter

; P206 - row the buffer delete
; Entry: the column on the stack. Exit: AX the port.
P206    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
; copy the buffer (segment)
        MOV  SI,%BUF3
        MOV  DI,%BUF6
        MOV  CX,002A
        CLD
        REP  MOVSB
; keep the address bytes (read)
        MOV  AL,%<S032
        MOV  AH,%>S032
        MOV  BYTE PTR [%V094],AL
        TEST BYTE PTR [%V094],80
        JZ   %L411
        NEG  AX
L411    CBW
; keep the address bytes (timer)
        MOV  AL,%<S024
        MOV  AH,%>S024
        MOV  BYTE PTR [%V120],AL
        TEST BYTE PTR [%V120],80
        JZ   %L412
        NEG  AX
L412    CBW
; wait for a key, counting (time)
L413    MOV  AH,01
        INT  16
        JNZ  %L414
        INC  WORD PTR [%V038]
        JMP  %L413
L414    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P207 - open the total screen
; Entry: the time on the stack. Exit: AX the field.
P207    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
; call the handler from the table (buffer)
        MOV  BX,[%V010]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T06]
; wait for a key, counting (field)
L415    MOV  AH,01
        INT  16
        JNZ  %L416
        INC  WORD PTR [%V174]
        JMP  %L415
L416    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; print the number in decimal (delete)
        MOV  AX,[%V189]
        MOV  BX,000A
        XOR  CX,CX
L417    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L417
L418    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L418
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P208 - line the disk disk
; Entry: the menu on the stack. Exit: AX the option.
P208    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH CX
        PUSH DI
; print the number in decimal (move)
        MOV  AX,[%V123]
        MOV  BX,000A
        XOR  CX,CX
L419    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L419
L420    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L420
; read a key and echo it (name)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  DI
        POP  CX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P209 - page the window help
; Entry: the value on the stack. Exit: AX the file.
P209    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH DI
        PUSH DX
; copy the buffer (printer)
        MOV  SI,%BUF1
        MOV  DI,%BUF5
        MOV  CX,0009
        CLD
        REP  MOVSB
; hand it on (read)
        MOV  CX,0042
        PUSH CX
        CALL %P109
        POP  DX
        POP  DI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P210 - block the item date
; Entry: the insert on the stack. Exit: AX the buffer.
P210    PUSH DX
        PUSH CX
; one way or the other (save)
        CMP  AL,6
        JE   %L421
        MOV  DX,3CAD
        PUSH DX
        CALL %P089
        JMP  NEAR %L422
L421    XOR  BX,BX
        ADD  BX,20
L422
; hand it on (count)
        MOV  AX,0041
        PUSH AX
        CALL %P216
        POP  CX
        POP  DX
        RET  2              ; and the parameter

; P211 - cursor the save option
; Entry: the date on the stack. Exit: AX the item.
P211    PUSH BX
        PUSH DI
        PUSH CX
; one way or the other (help)
        CMP  AL,22
        JE   %L423
        MOV  BX,0C3C2
        PUSH BX
        CALL %P120
        JMP  NEAR %L424
L423    XOR  BX,BX
        ADD  BX,14
L424
; hand it on (name)
        MOV  AX,008B
        PUSH AX
        CALL %P227
; print the number in decimal (search)
        MOV  AX,[%V142]
        MOV  BX,000A
        XOR  CX,CX
L425    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L425
L426    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L426
; hand it on (window)
        MOV  CX,0026
        PUSH CX
        CALL %P218
        POP  CX
        POP  DI
        POP  BX
        RET  2              ; and the parameter

; P212 - window the merge block
; Entry: the help on the stack. Exit: AX the sort.
P212    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
        PUSH CX
        PUSH DI
; read a key and echo it (offset)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; print the number in decimal (insert)
        MOV  AX,[%V023]
        MOV  BX,000A
        XOR  CX,CX
L427    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L427
L428    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L428
; call the handler from the table (record)
        MOV  BX,[%V147]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T06]
; one way or the other (buffer)
        CMP  AL,76
        JNE  %L429
        MOV  DX,5191
        PUSH DX
        CALL %P197
        JMP  NEAR %L430
L429    XOR  BX,BX
        ADD  BX,9
L430    POP  DI
        POP  CX
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P213 - count the total error
; Entry: the block on the stack. Exit: AX the replace.
P213    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
        PUSH SI
        PUSH CX
; count, and wrap at the limit (field)
        INC  WORD PTR [%V016]
        MOV  AX,[%V016]
        CMP  AX,7FFF
        JL   %L431
        MOV  WORD PTR [%V016],0000
L431
; count, and wrap at the limit (drive)
        INC  WORD PTR [%V114]
        MOV  AX,[%V114]
        CMP  AX,3E8
        JL   %L432
        MOV  WORD PTR [%V114],0000
L432
; count, and wrap at the limit (name)
        INC  WORD PTR [%V140]
        MOV  AX,[%V140]
        CMP  AX,7FFF
        JB   %L433
        MOV  WORD PTR [%V140],0000
L433    POP  CX
        POP  SI
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P214 - replace the segment table
; Entry: the search on the stack. Exit: AX the merge.
P214    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
        PUSH DI
        PUSH CX
; print the number in decimal (entry)
        MOV  AX,[%V021]
        MOV  BX,000A
        XOR  CX,CX
L434    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L434
L435    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L435
; hand it on (error)
        MOV  AX,00EE
        PUSH AX
        CALL %P136
        POP  CX
        POP  DI
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P215 - cursor the time write
; Entry: the print on the stack. Exit: AX the replace.
P215    PUSH SI
        PUSH CX
        PUSH BX
; work out the new value (port)
        MOV  BX,[%V072]
        SUB  BX,DX
        SUB  BX,2
        SHL  BX,1
        MOV  [%V031],BX
; count, and wrap at the limit (record)
        INC  WORD PTR [%V168]
        MOV  AX,[%V168]
        CMP  AX,3E8
        JB   %L436
        MOV  WORD PTR [%V168],0000
L436    POP  BX
        POP  CX
        POP  SI
        RET  2              ; and the parameter

; P216 - move the open date
; Entry: the insert on the stack. Exit: AX the timer.
P216    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
; convert the text (close)
        MOV  SI,%S039
        MOV  DI,SI
        MOV  CX,003C
L437    LODSB
        CMP  AL,'0'
        JB   %L438
        CMP  AL,'9'
        JA   %L438
        SUB  AL,20
L438    STOSB
        LOOP %L437
; call the handler from the table (menu)
        MOV  BX,[%V056]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T08]
; read a key and echo it (sector)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P217 - row the line time
; Entry: the offset on the stack. Exit: AX the total.
P217    PUSH BX
; read a key and echo it (device)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; work out the new value (field)
        MOV  BX,[%V037]
        AND  BX,SI
        AND  BX,100
        MOV  [%V120],BX
; work out the new value (item)
        MOV  SI,[%V140]
        SUB  SI,BX
        OR   SI,100
        SHL  SI,1
        MOV  [%V110],SI
; convert the text (insert)
        MOV  SI,%S030
        MOV  DI,SI
        MOV  CX,0018
L439    LODSB
        CMP  AL,'0'
        JB   %L440
        CMP  AL,'9'
        JA   %L440
        SUB  AL,20
L440    STOSB
        LOOP %L439
        POP  BX
        RET  2              ; and the parameter

; P218 - date the status menu
; Entry: the date on the stack. Exit: AX the copy.
P218    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
        PUSH DX
; convert the text (menu)
        MOV  SI,%S063
        MOV  DI,SI
        MOV  CX,0011
L441    LODSB
        CMP  AL,'0'
        JB   %L442
        CMP  AL,'9'
        JA   %L442
        SUB  AL,20
L442    STOSB
        LOOP %L441
; read a key and echo it (write)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; read a key and echo it (open)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; work out the new value (field)
        MOV  DX,[%V029]
        XOR  DX,SI
        ADD  DX,2
        MOV  [%V042],DX
        POP  DX
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P219 - screen the name search
; Entry: the replace on the stack. Exit: AX the load.
P219    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH SI
; keep the address bytes (record)
        MOV  AL,%<S121
        MOV  AH,%>S121
        MOV  BYTE PTR [%V025],AL
        TEST BYTE PTR [%V025],80
        JZ   %L443
        NEG  AX
L443    CBW
; hand it on (sector)
        MOV  AX,00EA
        PUSH AX
        CALL %P232
; hand it on (move)
        MOV  AX,0086
        PUSH AX
        CALL %P117
; call the handler from the table (search)
        MOV  BX,[%V058]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T10]
        POP  SI
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P220 - close the name move
; Entry: the help on the stack. Exit: AX the line.
P220    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH DI
; keep the address bytes (file)
        MOV  AL,%<S123
        MOV  AH,%>S123
        MOV  BYTE PTR [%V098],AL
        TEST BYTE PTR [%V098],80
        JZ   %L444
        NEG  AX
L444    CBW
; work out the new value (total)
        MOV  DX,[%V149]
        OR   DX,SI
        OR   DX,0F
        SHL  DX,1
        MOV  [%V100],DX
; work out the new value (save)
        MOV  AX,[%V015]
        ADD  AX,BX
        SUB  AX,80
        SHL  AX,1
        MOV  [%V068],AX
; one way or the other (field)
        CMP  CX,0D
        JG   %L445
        MOV  DX,4742
        PUSH DX
        CALL %P179
        JMP  NEAR %L446
L445    XOR  BX,BX
        ADD  BX,2C
L446    POP  DI
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P221 - line the help key
; Entry: the sort on the stack. Exit: AX the count.
P221    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH DI
        PUSH BX
; copy the buffer (timer)
        MOV  SI,%BUF2
        MOV  DI,%BUF3
        MOV  CX,0005
        CLD
        REP  MOVSB
; hand it on (screen)
        MOV  CX,00CE
        PUSH CX
        CALL %P199
; count, and wrap at the limit (open)
        INC  WORD PTR [%V042]
        MOV  AX,[%V042]
        CMP  AX,%MAXITEM
        JL   %L447
        MOV  WORD PTR [%V042],0000
L447    POP  BX
        POP  DI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P222 - buffer the device delete
; Entry: the value on the stack. Exit: AX the read.
P222    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
        PUSH CX
        PUSH BX
; one way or the other (line)
        CMP  CX,6F
        JG   %L448
        MOV  DX,2A53
        PUSH DX
        CALL %P007
        JMP  NEAR %L449
L448    XOR  BX,BX
        ADD  BX,2E
L449
; hand it on (screen)
        MOV  AX,00F7
        PUSH AX
        CALL %P058
; read a key and echo it (close)
        MOV  AH,01
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
; print the number in decimal (move)
        MOV  AX,[%V001]
        MOV  BX,000A
        XOR  CX,CX
L450    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L450
L451    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L451
        POP  BX
        POP  CX
        POP  DX
        POP  BP
        RET  2              ; and the parameter

; P223 - delete the segment option
; Entry: the device on the stack. Exit: AX the save.
P223    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DX
; one way or the other (count)
        CMP  BL,19
        JA   %L452
        MOV  DX,0F398
        PUSH DX
        CALL %P076
        JMP  NEAR %L453
L452    XOR  BX,BX
        ADD  BX,3F
L453
; count, and wrap at the limit (line)
        INC  WORD PTR [%V048]
        MOV  AX,[%V048]
        CMP  AX,7FFF
        JL   %L454
        MOV  WORD PTR [%V048],0000
L454    POP  DX
        POP  BP
        RET  2              ; and the parameter

; P224 - copy the menu error
; Entry: the device on the stack. Exit: AX the record.
P224    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH DI
; print the number in decimal (drive)
        MOV  AX,[%V182]
        MOV  BX,000A
        XOR  CX,CX
L455    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L455
L456    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L456
; hand it on (device)
        MOV  CX,008B
        PUSH CX
        CALL %P156
        POP  DI
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P225 - sort the timer error
; Entry: the value on the stack. Exit: AX the screen.
P225    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH DI
        PUSH BX
        PUSH CX
; copy the buffer (time)
        MOV  SI,%BUF4
        MOV  DI,%BUF5
        MOV  CX,002B
        CLD
        REP  MOVSB
; one way or the other (cursor)
        CMP  AX,63
        JNE  %L457
        MOV  BX,8B5B
        PUSH BX
        CALL %P041
        JMP  NEAR %L458
L457    XOR  BX,BX
        ADD  BX,1C
L458    POP  CX
        POP  BX
        POP  DI
        POP  BP
        RET  2              ; and the parameter

; P226 - timer the device segment
; Entry: the print on the stack. Exit: AX the line.
P226    PUSH SI
        PUSH CX
; hand it on (row)
        MOV  AX,0040
        PUSH AX
        CALL %P013
; keep the address bytes (row)
        MOV  AL,%<S001
        MOV  AH,%>S001
        MOV  BYTE PTR [%V145],AL
        TEST BYTE PTR [%V145],80
        JZ   %L459
        NEG  AX
L459    CBW
; hand it on (window)
        MOV  CX,007C
        PUSH CX
        CALL %P114
        POP  CX
        POP  SI
        RET  2              ; and the parameter

; P227 - cursor the total drive
; Entry: the table on the stack. Exit: AX the sector.
P227    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
        PUSH DX
        PUSH BX
; keep the address bytes (field)
        MOV  AL,%<S170
        MOV  AH,%>S170
        MOV  BYTE PTR [%V113],AL
        TEST BYTE PTR [%V113],80
        JZ   %L460
        NEG  AX
L460    CBW
; hand it on (read)
        MOV  CX,0082
        PUSH CX
        CALL %P157
; convert the text (disk)
        MOV  SI,%S126
        MOV  DI,SI
        MOV  CX,0026
L461    LODSB
        CMP  AL,'0'
        JB   %L462
        CMP  AL,'9'
        JA   %L462
        SUB  AL,20
L462    STOSB
        LOOP %L461
        POP  BX
        POP  DX
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P228 - menu the insert port
; Entry: the close on the stack. Exit: AX the move.
P228    PUSH DX
; keep the address bytes (load)
        MOV  AL,%<S024
        MOV  AH,%>S024
        MOV  BYTE PTR [%V089],AL
        TEST BYTE PTR [%V089],80
        JZ   %L463
        NEG  AX
L463    CBW
; show the message (close)
        MOV  DX,%S056
        MOV  AH,09
        INT  21             ; print the message
; count, and wrap at the limit (replace)
        INC  WORD PTR [%V107]
        MOV  AX,[%V107]
        CMP  AX,%MAXITEM
        JBE  %L464
        MOV  WORD PTR [%V107],0000
L464    POP  DX
        RET  2              ; and the parameter

; P229 - close the close open
; Entry: the cursor on the stack. Exit: AX the sector.
P229    PUSH DX
        PUSH SI
        PUSH DI
; convert the text (printer)
        MOV  SI,%S019
        MOV  DI,SI
        MOV  CX,0029
L465    LODSB
        CMP  AL,'0'
        JB   %L466
        CMP  AL,'9'
        JA   %L466
        XOR  AL,20
L466    STOSB
        LOOP %L465
; work out the new value (delete)
        MOV  BX,[%V005]
        SUB  BX,DX
        SUB  BX,80
        MOV  [%V081],BX
        POP  DI
        POP  SI
        POP  DX
        RET  2              ; and the parameter

; P230 - copy the search page
; Entry: the read on the stack. Exit: AX the merge.
P230    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH SI
; count, and wrap at the limit (load)
        INC  WORD PTR [%V027]
        MOV  AX,[%V027]
        CMP  AX,%MAXITEM
        JBE  %L467
        MOV  WORD PTR [%V027],0000
L467
; hand it on (merge)
        MOV  AX,0077
        PUSH AX
        CALL %P097
; hand it on (search)
        MOV  AX,0065
        PUSH AX
        CALL %P232
        POP  SI
        POP  BP
        RET  2              ; and the parameter

; P231 - replace the print option
; Entry: the value on the stack. Exit: AX the value.
P231    PUSH DX
        PUSH SI
        PUSH DI
; hand it on (print)
        MOV  AX,00EE
        PUSH AX
        CALL %P085
; read a key and echo it (line)
        MOV  AH,00
        INT  16             ; keyboard
        MOV  AH,0E
        MOV  BX,0007
        INT  10             ; echo it
        POP  DI
        POP  SI
        POP  DX
        RET  2              ; and the parameter

; P232 - file the screen drive
; Entry: the buffer on the stack. Exit: AX the write.
P232    PUSH DX
; hand it on (file)
        MOV  CX,00CC
        PUSH CX
        CALL %P238
; work out the new value (offset)
        MOV  BX,[%V110]
        SUB  BX,SI
        ADD  BX,80
        MOV  [%V081],BX
        POP  DX
        RET  2              ; and the parameter

; P233 - total the count item
; Entry: the disk on the stack. Exit: AX the read.
P233    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
        PUSH SI
; hand it on (count)
        MOV  AX,0032
        PUSH AX
        CALL %P129
; call the handler from the table (record)
        MOV  BX,[%V015]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T07]
; show the message (date)
        MOV  DX,%S094
        MOV  AH,09
        INT  21             ; print the message
        POP  SI
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; P234 - search the port date
; Entry: the row on the stack. Exit: AX the column.
P234    PUSH CX
; show the message (count)
        MOV  DX,%S037
        MOV  AH,09
        INT  21             ; print the message
; copy the buffer (move)
        MOV  SI,%BUF1
        MOV  DI,%BUF3
        MOV  CX,0030
        CLD
        REP  MOVSB
        POP  CX
        RET  2              ; and the parameter

; P235 - disk the copy copy
; Entry: the row on the stack. Exit: AX the drive.
P235    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
; copy the buffer (close)
        MOV  SI,%BUF4
        MOV  DI,%BUF6
        MOV  CX,0012
        CLD
        REP  MOVSB
; count, and wrap at the limit (printer)
        INC  WORD PTR [%V109]
        MOV  AX,[%V109]
        CMP  AX,7FFF
        JB   %L468
        MOV  WORD PTR [%V109],0000
L468
; work out the new value (key)
        MOV  DX,[%V078]
        AND  DX,AX
        ADD  DX,1
        MOV  [%V009],DX
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P236 - close the page merge
; Entry: the block on the stack. Exit: AX the timer.
P236    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH BX
; work out the new value (read)
        MOV  DX,[%V032]
        AND  DX,SI
        AND  DX,1
        MOV  [%V099],DX
; show the message (sector)
        MOV  DX,%S127
        MOV  AH,09
        INT  21             ; print the message
; wait for a key, counting (read)
L469    MOV  AH,01
        INT  16
        JNZ  %L470
        INC  WORD PTR [%V027]
        JMP  %L469
L470    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; call the handler from the table (line)
        MOV  BX,[%V010]
        AND  BX,7
        SHL  BX,1
        PUSH AX
        CALL [BX+%T06]
        POP  BX
        POP  BP
        RET  2              ; and the parameter

; P237 - count the merge page
; Entry: the read on the stack. Exit: AX the timer.
P237    PUSH BX
        PUSH DI
; wait for a key, counting (file)
L471    MOV  AH,01
        INT  16
        JNZ  %L472
        INC  WORD PTR [%V124]
        JMP  %L471
L472    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
; one way or the other (error)
        CMP  BL,54
        JLE  %L473
        MOV  DX,89AF
        PUSH DX
        CALL %P074
        JMP  NEAR %L474
L473    XOR  BX,BX
        ADD  BX,28
L474
; one way or the other (block)
        CMP  AX,64
        JAE  %L475
        MOV  BX,8277
        PUSH BX
        CALL %P184
        JMP  NEAR %L476
L475    XOR  BX,BX
        ADD  BX,12
L476
; hand it on (block)
        MOV  AX,0062
        PUSH AX
        CALL %P238
        POP  DI
        POP  BX
        RET  2              ; and the parameter

; P238 - offset the menu printer
; Entry: the port on the stack. Exit: AX the row.
P238    PUSH BP
        MOV  BP,SP
        MOV  AX,[BP+4]
        PUSH CX
; show the message (option)
        MOV  DX,%S038
        MOV  AH,09
        INT  21             ; print the message
; print the number in decimal (key)
        MOV  AX,[%V024]
        MOV  BX,000A
        XOR  CX,CX
L477    XOR  DX,DX
        DIV  BX
        PUSH DX
        INC  CX
        TEST AX,AX
        JNZ  %L477
L478    POP  DX
        ADD  DL,'0'
        MOV  AH,02
        INT  21
        LOOP %L478
; wait for a key, counting (entry)
L479    MOV  AH,01
        INT  16
        JNZ  %L480
        INC  WORD PTR [%V167]
        JMP  %L479
L480    MOV  AH,00
        INT  16
        CMP  AL,%ESCKEY
        POP  CX
        POP  BP
        RET  2              ; and the parameter

; Messages
S131    .DB  'Save window record',%CR,%LF,'$'
S132    .DB  'Table date timer',%CR,%LF,'$'
S133    .DB  'Time line cursor',%CR,%LF,'$'
S134    .DB  'Timer device disk timer',%CR,%LF,'$'
S135    .DB  'Error replace read open',%CR,%LF,'$'
S136    .DB  'Item table name',%CR,%LF,'$'
S137    .DB  'Status record',%CR,%LF,'$'
S138    .DB  'Delete file window timer',%CR,%LF,'$'
S139    .DB  'Insert option copy',%CR,%LF,'$'
S140    .DB  'Table page port',%CR,%LF,'$'
S141    .DB  'Segment copy sector option',%CR,%LF,'$'
S142    .DB  'Segment status entry',%CR,%LF,'$'
S143    .DB  'Device sector',%CR,%LF,'$'
S144    .DB  'Column column field time',%CR,%LF,'$'
S145    .DB  'Write timer total',%CR,%LF,'$'
S146    .DB  'Drive status write help',%CR,%LF,'$'
S147    .DB  'Sector save',%CR,%LF,'$'
S148    .DB  'Offset copy search offset',%CR,%LF,'$'
S149    .DB  'Count entry sort clock',%CR,%LF,'$'
S150    .DB  'Count name page',%CR,%LF,'$'
S151    .DB  'Name block row',%CR,%LF,'$'
S152    .DB  'Option port',%CR,%LF,'$'
S153    .DB  'Save insert',%CR,%LF,'$'
S154    .DB  'Option window',%CR,%LF,'$'
S155    .DB  'Printer item window copy',%CR,%LF,'$'
S156    .DB  'Screen status cursor',%CR,%LF,'$'
S157    .DB  'Read disk port',%CR,%LF,'$'
S158    .DB  'Value sort',%CR,%LF,'$'
S159    .DB  'Read status',%CR,%LF,'$'
S160    .DB  'Count move window option',%CR,%LF,'$'
S161    .DB  'Entry replace timer search',%CR,%LF,'$'
S162    .DB  'Item save',%CR,%LF,'$'
S163    .DB  'Line entry',%CR,%LF,'$'
S164    .DB  'Search delete buffer',%CR,%LF,'$'
S165    .DB  'Clock sort device',%CR,%LF,'$'
S166    .DB  'Window open name',%CR,%LF,'$'
S167    .DB  'Device status count help',%CR,%LF,'$'
S168    .DB  'Read error key',%CR,%LF,'$'
S169    .DB  'Port date sort table',%CR,%LF,'$'
S170    .DB  'Open row',%CR,%LF,'$'

; MAIN - calls every procedure once, then ends
MAIN    MOV  AX,CS
        MOV  DS,AX
        MOV  ES,AX
        PUSH AX
        CALL %P001
        PUSH AX
        CALL %P002
        PUSH AX
        CALL %P003
        PUSH AX
        CALL %P004
        PUSH AX
        CALL %P005
        PUSH AX
        CALL %P006
        PUSH AX
        CALL %P007
        PUSH AX
        CALL %P008
        PUSH AX
        CALL %P009
        PUSH AX
        CALL %P010
        PUSH AX
        CALL %P011
        PUSH AX
        CALL %P012
        PUSH AX
        CALL %P013
        PUSH AX
        CALL %P014
        PUSH AX
        CALL %P015
        PUSH AX
        CALL %P016
        PUSH AX
        CALL %P017
        PUSH AX
        CALL %P018
        PUSH AX
        CALL %P019
        PUSH AX
        CALL %P020
        PUSH AX
        CALL %P021
        PUSH AX
        CALL %P022
        PUSH AX
        CALL %P023
        PUSH AX
        CALL %P024
        PUSH AX
        CALL %P025
        PUSH AX
        CALL %P026
        PUSH AX
        CALL %P027
        PUSH AX
        CALL %P028
        PUSH AX
        CALL %P029
        PUSH AX
        CALL %P030
        PUSH AX
        CALL %P031
        PUSH AX
        CALL %P032
        PUSH AX
        CALL %P033
        PUSH AX
        CALL %P034
        PUSH AX
        CALL %P035
        PUSH AX
        CALL %P036
        PUSH AX
        CALL %P037
        PUSH AX
        CALL %P038
        PUSH AX
        CALL %P039
        PUSH AX
        CALL %P040
        PUSH AX
        CALL %P041
        PUSH AX
        CALL %P042
        PUSH AX
        CALL %P043
        PUSH AX
        CALL %P044
        PUSH AX
        CALL %P045
        PUSH AX
        CALL %P046
        PUSH AX
        CALL %P047
        PUSH AX
        CALL %P048
        PUSH AX
        CALL %P049
        PUSH AX
        CALL %P050
        PUSH AX
        CALL %P051
        PUSH AX
        CALL %P052
        PUSH AX
        CALL %P053
        PUSH AX
        CALL %P054
        PUSH AX
        CALL %P055
        PUSH AX
        CALL %P056
        PUSH AX
        CALL %P057
        PUSH AX
        CALL %P058
        PUSH AX
        CALL %P059
        PUSH AX
        CALL %P060
        PUSH AX
        CALL %P061
        PUSH AX
        CALL %P062
        PUSH AX
        CALL %P063
        PUSH AX
        CALL %P064
        PUSH AX
        CALL %P065
        PUSH AX
        CALL %P066
        PUSH AX
        CALL %P067
        PUSH AX
        CALL %P068
        PUSH AX
        CALL %P069
        PUSH AX
        CALL %P070
        PUSH AX
        CALL %P071
        PUSH AX
        CALL %P072
        PUSH AX
        CALL %P073
        PUSH AX
        CALL %P074
        PUSH AX
        CALL %P075
        PUSH AX
        CALL %P076
        PUSH AX
        CALL %P077
        PUSH AX
        CALL %P078
        PUSH AX
        CALL %P079
        PUSH AX
        CALL %P080
        PUSH AX
        CALL %P081
        PUSH AX
        CALL %P082
        PUSH AX
        CALL %P083
        PUSH AX
        CALL %P084
        PUSH AX
        CALL %P085
        PUSH AX
        CALL %P086
        PUSH AX
        CALL %P087
        PUSH AX
        CALL %P088
        PUSH AX
        CALL %P089
        PUSH AX
        CALL %P090
        PUSH AX
        CALL %P091
        PUSH AX
        CALL %P092
        PUSH AX
        CALL %P093
        PUSH AX
        CALL %P094
        PUSH AX
        CALL %P095
        PUSH AX
        CALL %P096
        PUSH AX
        CALL %P097
        PUSH AX
        CALL %P098
        PUSH AX
        CALL %P099
        PUSH AX
        CALL %P100
        PUSH AX
        CALL %P101
        PUSH AX
        CALL %P102
        PUSH AX
        CALL %P103
        PUSH AX
        CALL %P104
        PUSH AX
        CALL %P105
        PUSH AX
        CALL %P106
        PUSH AX
        CALL %P107
        PUSH AX
        CALL %P108
        PUSH AX
        CALL %P109
        PUSH AX
        CALL %P110
        PUSH AX
        CALL %P111
        PUSH AX
        CALL %P112
        PUSH AX
        CALL %P113
        PUSH AX
        CALL %P114
        PUSH AX
        CALL %P115
        PUSH AX
        CALL %P116
        PUSH AX
        CALL %P117
        PUSH AX
        CALL %P118
        PUSH AX
        CALL %P119
        PUSH AX
        CALL %P120
        PUSH AX
        CALL %P121
        PUSH AX
        CALL %P122
        PUSH AX
        CALL %P123
        PUSH AX
        CALL %P124
        PUSH AX
        CALL %P125
        PUSH AX
        CALL %P126
        PUSH AX
        CALL %P127
        PUSH AX
        CALL %P128
        PUSH AX
        CALL %P129
        PUSH AX
        CALL %P130
        PUSH AX
        CALL %P131
        PUSH AX
        CALL %P132
        PUSH AX
        CALL %P133
        PUSH AX
        CALL %P134
        PUSH AX
        CALL %P135
        PUSH AX
        CALL %P136
        PUSH AX
        CALL %P137
        PUSH AX
        CALL %P138
        PUSH AX
        CALL %P139
        PUSH AX
        CALL %P140
        PUSH AX
        CALL %P141
        PUSH AX
        CALL %P142
        PUSH AX
        CALL %P143
        PUSH AX
        CALL %P144
        PUSH AX
        CALL %P145
        PUSH AX
        CALL %P146
        PUSH AX
        CALL %P147
        PUSH AX
        CALL %P148
        PUSH AX
        CALL %P149
        PUSH AX
        CALL %P150
        PUSH AX
        CALL %P151
        PUSH AX
        CALL %P152
        PUSH AX
        CALL %P153
        PUSH AX
        CALL %P154
        PUSH AX
        CALL %P155
        PUSH AX
        CALL %P156
        PUSH AX
        CALL %P157
        PUSH AX
        CALL %P158
        PUSH AX
        CALL %P159
        PUSH AX
        CALL %P160
        PUSH AX
        CALL %P161
        PUSH AX
        CALL %P162
        PUSH AX
        CALL %P163
        PUSH AX
        CALL %P164
        PUSH AX
        CALL %P165
        PUSH AX
        CALL %P166
        PUSH AX
        CALL %P167
        PUSH AX
        CALL %P168
        PUSH AX
        CALL %P169
        PUSH AX
        CALL %P170
        PUSH AX
        CALL %P171
        PUSH AX
        CALL %P172
        PUSH AX
        CALL %P173
        PUSH AX
        CALL %P174
        PUSH AX
        CALL %P175
        PUSH AX
        CALL %P176
        PUSH AX
        CALL %P177
        PUSH AX
        CALL %P178
        PUSH AX
        CALL %P179
        PUSH AX
        CALL %P180
        PUSH AX
        CALL %P181
        PUSH AX
        CALL %P182
        PUSH AX
        CALL %P183
        PUSH AX
        CALL %P184
        PUSH AX
        CALL %P185
        PUSH AX
        CALL %P186
        PUSH AX
        CALL %P187
        PUSH AX
        CALL %P188
        PUSH AX
        CALL %P189
        PUSH AX
        CALL %P190
        PUSH AX
        CALL %P191
        PUSH AX
        CALL %P192
        PUSH AX
        CALL %P193
        PUSH AX
        CALL %P194
        PUSH AX
        CALL %P195
        PUSH AX
        CALL %P196
        PUSH AX
        CALL %P197
        PUSH AX
        CALL %P198
        PUSH AX
        CALL %P199
        PUSH AX
        CALL %P200
        PUSH AX
        CALL %P201
        PUSH AX
        CALL %P202
        PUSH AX
        CALL %P203
        PUSH AX
        CALL %P204
        PUSH AX
        CALL %P205
        PUSH AX
        CALL %P206
        PUSH AX
        CALL %P207
        PUSH AX
        CALL %P208
        PUSH AX
        CALL %P209
        PUSH AX
        CALL %P210
        PUSH AX
        CALL %P211
        PUSH AX
        CALL %P212
        PUSH AX
        CALL %P213
        PUSH AX
        CALL %P214
        PUSH AX
        CALL %P215
        PUSH AX
        CALL %P216
        PUSH AX
        CALL %P217
        PUSH AX
        CALL %P218
        PUSH AX
        CALL %P219
        PUSH AX
        CALL %P220
        PUSH AX
        CALL %P221
        PUSH AX
        CALL %P222
        PUSH AX
        CALL %P223
        PUSH AX
        CALL %P224
        PUSH AX
        CALL %P225
        PUSH AX
        CALL %P226
        PUSH AX
        CALL %P227
        PUSH AX
        CALL %P228
        PUSH AX
        CALL %P229
        PUSH AX
        CALL %P230
        PUSH AX
        CALL %P231
        PUSH AX
        CALL %P232
        PUSH AX
        CALL %P233
        PUSH AX
        CALL %P234
        PUSH AX
        CALL %P235
        PUSH AX
        CALL %P236
        PUSH AX
        CALL %P237
        PUSH AX
        CALL %P238
        MOV  AX,4C00
        INT  21             ; back to DOS
