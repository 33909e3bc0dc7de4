bits 16
cpu 8086
; A generated program of the usual DOS shape, for the whole-process
; benchmark of asm88: data, procedures, messages, main.

CR equ 0xD                        ; carriage return
LF equ 0xA                        ; line feed
BUFLEN equ 0x40                   ; bytes of each buffer
MAXITEM equ 0x20                  ; entries of a table
ESCKEY equ 0x1B                   ; the escape key

          org 0x100
          jmp near MAIN

; Variables
V001:     dw 0x54EB               ; sector count
V002:     dw 0xDE76               ; option print
V003:     dw 0x9377               ; menu open
V004:     dw 0x8511               ; line field
V005:     dw 0x3E18               ; sort save
V006:     dw 0x9369               ; print window
V007:     dw 0x4260               ; insert write
V008:     dw 0x9088               ; clock cursor
V009:     dw 0x49EA               ; total row
V010:     dw 0xD2D                ; read status
V011:     dw 0xF888               ; printer page
V012:     dw 0x5186               ; line buffer
V013:     dw 0xC0F3               ; value status
V014:     dw 0xB60B               ; column entry
V015:     dw 0xDEE0               ; insert timer
V016:     dw 0x9BDA               ; block print
V017:     dw 0xBDA2               ; field offset
V018:     dw 0x6534               ; printer value
V019:     dw 0xC646               ; file file
V020:     dw 0x604C               ; save entry
V021:     dw 0x8E88               ; replace sector
V022:     dw 0x5DF                ; print write
V023:     dw 0x591E               ; entry value
V024:     dw 0x49EF               ; offset offset
V025:     dw 0x3CE9               ; merge file
V026:     dw 0xDB8                ; window buffer
V027:     dw 0xFC4F               ; item disk
V028:     dw 0x1A65               ; name disk
V029:     dw 0xBAB8               ; sort disk
V030:     dw 0x2C19               ; load buffer
V031:     dw 0x58C0               ; sector window
V032:     dw 0x6268               ; page open
V033:     dw 0x26E9               ; delete segment
V034:     dw 0xCF28               ; count printer
V035:     dw 0x22E5               ; sector open
V036:     dw 0x2CBE               ; row sort
V037:     dw 0x8570               ; clock save
V038:     dw 0xA332               ; copy move
V039:     dw 0xFA79               ; timer print
V040:     dw 0x7A67               ; record print
V041:     dw 0xE722               ; screen line
V042:     dw 0x9970               ; delete item
V043:     dw 0x3A60               ; close close
V044:     dw 0xE958               ; row load
V045:     dw 0x8428               ; buffer insert
V046:     dw 0xFFE3               ; count block
V047:     dw 0xC69                ; error field
V048:     dw 0x3E0A               ; save printer
V049:     dw 0x950B               ; printer table
V050:     dw 0xF9EB               ; write menu
V051:     dw 0xEBEB               ; device status
V052:     dw 0xA2C4               ; page insert
V053:     dw 0x67EF               ; offset count
V054:     dw 0xAFA4               ; copy replace
V055:     dw 0xA9DF               ; device printer
V056:     dw 0x271                ; sector help
V057:     dw 0x1CAB               ; disk sort
V058:     dw 0x67C                ; read window
V059:     dw 0x878A               ; device menu
V060:     dw 0x3807               ; total device
V061:     dw 0x73A1               ; merge cursor
V062:     dw 0xAC2F               ; sort window
V063:     dw 0x2F3B               ; device sector
V064:     dw 0x8F37               ; count menu
V065:     dw 0xB475               ; disk count
V066:     dw 0xB4AF               ; total delete
V067:     dw 0x689B               ; file cursor
V068:     dw 0xE993               ; device print
V069:     dw 0x90D2               ; insert clock
V070:     dw 0xCCD6               ; replace window
V071:     dw 0x8634               ; device sort
V072:     dw 0x7999               ; column timer
V073:     dw 0x7D20               ; item file
V074:     dw 0x51AC               ; status key
V075:     dw 0x7FED               ; printer entry
V076:     dw 0x2F8C               ; clock port
V077:     dw 0xBA8                ; buffer key
V078:     dw 0x95CE               ; move record
V079:     dw 0x8C09               ; device column
V080:     dw 0xFBE1               ; status clock
V081:     dw 0x931D               ; replace cursor
V082:     dw 0xA9CE               ; merge time
V083:     dw 0xA515               ; save port
V084:     dw 0x6333               ; sort copy
V085:     dw 0xDC29               ; print cursor
V086:     dw 0xE1D0               ; option timer
V087:     dw 0xD382               ; table count
V088:     dw 0x7E44               ; error key
V089:     dw 0x79DD               ; disk load
V090:     dw 0xFEE5               ; error open
V091:     dw 0x5463               ; option port
V092:     dw 0xE7C3               ; segment page
V093:     dw 0xEC24               ; option total
V094:     dw 0x70A2               ; menu item
V095:     dw 0x9F3F               ; offset count
V096:     dw 0xED1E               ; item segment
V097:     dw 0x423A               ; value print
V098:     dw 0x1FDB               ; help name
V099:     dw 0x51D6               ; total row
V100:     dw 0xAD79               ; replace load
V101:     dw 0xD193               ; status cursor
V102:     dw 0x3698               ; help copy
V103:     dw 0x1904               ; menu item
V104:     dw 0x254F               ; status print
V105:     dw 0xF74C               ; field window
V106:     dw 0xCA95               ; field load
V107:     dw 0xCD83               ; table port
V108:     dw 0xA96A               ; printer write
V109:     dw 0x7498               ; read block
V110:     dw 0x2CDC               ; copy row
V111:     dw 0xFDE2               ; column port
V112:     dw 0x4FEC               ; offset replace
V113:     dw 0xF3D8               ; row load
V114:     dw 0x50D1               ; offset clock
V115:     dw 0xEA69               ; clock row
V116:     dw 0x219C               ; read table
V117:     dw 0x8515               ; insert search
V118:     dw 0xDB21               ; disk column
V119:     dw 0x2F12               ; sector field
V120:     dw 0x3AEC               ; cursor cursor
V121:     dw 0x237A               ; help entry
V122:     dw 0x687D               ; file print
V123:     dw 0x3AA5               ; device option
V124:     dw 0xC48E               ; status port
V125:     dw 0x3413               ; field print
V126:     dw 0x510D               ; file merge
V127:     dw 0x77F3               ; printer replace
V128:     dw 0xF8D0               ; error page
V129:     dw 0x9ACD               ; printer total
V130:     dw 0xDBF                ; write sector
V131:     dw 0x347D               ; clock key
V132:     dw 0xC19D               ; timer name
V133:     dw 0x933                ; delete read
V134:     dw 0x51EA               ; file open
V135:     dw 0xA0B                ; status disk
V136:     dw 0xF216               ; help time
V137:     dw 0x55A5               ; load open
V138:     dw 0x2FA6               ; replace file
V139:     dw 0x173D               ; window record
V140:     dw 0x28A0               ; merge value
V141:     dw 0xE1BB               ; count offset
V142:     dw 0x1131               ; move block
V143:     dw 0x40F3               ; block port
V144:     dw 0xC009               ; entry insert
V145:     dw 0xB95A               ; delete save
V146:     dw 0xC337               ; screen field
V147:     dw 0xF717               ; save search
V148:     dw 0xDF60               ; copy item
V149:     dw 0xE21F               ; delete buffer
V150:     dw 0xEAC9               ; screen search
V151:     dw 0xEA2F               ; close cursor
V152:     dw 0xF25D               ; merge clock
V153:     dw 0x1A8C               ; screen count
V154:     dw 0x39C3               ; block option
V155:     dw 0xF037               ; device count
V156:     dw 0xFEA3               ; field copy
V157:     dw 0xD640               ; time screen
V158:     dw 0x6A40               ; offset merge
V159:     dw 0x65E9               ; value menu
V160:     dw 0xB5F1               ; print insert
V161:     dw 0x61EE               ; cursor buffer
V162:     dw 0xA93C               ; field open
V163:     dw 0x79F7               ; value screen
V164:     dw 0xE2D                ; help sort
V165:     dw 0x1CA5               ; page search
V166:     dw 0x8D7E               ; file move
V167:     dw 0x6A7                ; page buffer
V168:     dw 0xDCAA               ; window replace
V169:     dw 0x6BE4               ; field time
V170:     dw 0xD7C9               ; file printer
V171:     dw 0x3C61               ; timer open
V172:     dw 0x927A               ; status entry
V173:     dw 0x7BC2               ; count write
V174:     dw 0xBB4D               ; column offset
V175:     dw 0x8136               ; clock cursor
V176:     dw 0x18AE               ; name name
V177:     dw 0xBB88               ; row table
V178:     dw 0x2118               ; field screen
V179:     dw 0xCB84               ; timer count
V180:     dw 0x20E8               ; time write
V181:     dw 0x3C42               ; clock insert
V182:     dw 0x88E7               ; print record
V183:     dw 0x1A35               ; name timer
V184:     dw 0x528A               ; drive clock
V185:     dw 0x35D0               ; screen menu
V186:     dw 0xE5DF               ; line disk
V187:     dw 0xFF86               ; port print
V188:     dw 0x2B8A               ; device option
V189:     dw 0x8A42               ; save help
V190:     dw 0xF0D5               ; total print

; Jump tables, filled with procedures written later
T01:      dw P123,P145,P133,P153
          dw P039,P137,P141,P127
T02:      dw P043,P046,P209,P116
          dw P193,P068,P024,P169
T03:      dw P205,P102,P046,P115
          dw P201,P018,P146,P151
T04:      dw P010,P164,P042,P036
          dw P007,P162,P013,P045
T05:      dw P086,P032,P171,P077
          dw P099,P042,P085,P044
T06:      dw P168,P173,P044,P203
          dw P209,P100,P082,P157
T07:      dw P099,P140,P157,P107
          dw P133,P075,P005,P088
T08:      dw P126,P037,P003,P147
          dw P091,P157,P128,P163
T09:      dw P024,P169,P041,P132
          dw P230,P182,P035,P158
T10:      dw P057,P108,P170,P065
          dw P054,P041,P083,P188
T11:      dw P092,P235,P218,P027
          dw P025,P147,P215,P015
T12:      dw P075,P113,P042,P067
          dw P078,P071,P142,P123

; Messages
S001:     db 'Load delete segment key',CR,LF,'$'
S002:     db 'Item page copy',CR,LF,'$'
S003:     db 'Count help sector',CR,LF,'$'
S004:     db 'Error print block',CR,LF,'$'
S005:     db 'Merge delete save move',CR,LF,'$'
S006:     db 'Cursor open name replace',CR,LF,'$'
S007:     db 'Sort cursor move sort',CR,LF,'$'
S008:     db 'Screen record value',CR,LF,'$'
S009:     db 'Count file timer',CR,LF,'$'
S010:     db 'Total sort',CR,LF,'$'
S011:     db 'Option time table',CR,LF,'$'
S012:     db 'Error column',CR,LF,'$'
S013:     db 'Column window open copy',CR,LF,'$'
S014:     db 'Window replace disk delete',CR,LF,'$'
S015:     db 'Copy delete status',CR,LF,'$'
S016:     db 'Print record read',CR,LF,'$'
S017:     db 'Drive offset table',CR,LF,'$'
S018:     db 'Write sector option',CR,LF,'$'
S019:     db 'Timer disk clock port',CR,LF,'$'
S020:     db 'Cursor write',CR,LF,'$'
S021:     db 'Key key',CR,LF,'$'
S022:     db 'Buffer delete menu clock',CR,LF,'$'
S023:     db 'Segment date buffer',CR,LF,'$'
S024:     db 'Column menu block',CR,LF,'$'
S025:     db 'Menu column merge offset',CR,LF,'$'
S026:     db 'Clock close screen',CR,LF,'$'
S027:     db 'Date total',CR,LF,'$'
S028:     db 'Sort file cursor count',CR,LF,'$'
S029:     db 'Line open read',CR,LF,'$'
S030:     db 'Drive printer item error',CR,LF,'$'
S031:     db 'Record value page port',CR,LF,'$'
S032:     db 'Date cursor port',CR,LF,'$'
S033:     db 'Key table',CR,LF,'$'
S034:     db 'Sector replace',CR,LF,'$'
S035:     db 'Count file',CR,LF,'$'
S036:     db 'Column print insert',CR,LF,'$'
S037:     db 'Time sector column option',CR,LF,'$'
S038:     db 'Insert row sort',CR,LF,'$'
S039:     db 'Record timer delete sort',CR,LF,'$'
S040:     db 'Menu disk',CR,LF,'$'
S041:     db 'Read clock row print',CR,LF,'$'
S042:     db 'Status write search',CR,LF,'$'
S043:     db 'Count move',CR,LF,'$'
S044:     db 'Item error',CR,LF,'$'
S045:     db 'Merge delete',CR,LF,'$'
S046:     db 'Table write error',CR,LF,'$'
S047:     db 'Open field buffer',CR,LF,'$'
S048:     db 'Segment page printer load',CR,LF,'$'
S049:     db 'Block close',CR,LF,'$'
S050:     db 'Merge disk',CR,LF,'$'
S051:     db 'Record merge search clock',CR,LF,'$'
S052:     db 'Buffer date close load',CR,LF,'$'
S053:     db 'Move merge',CR,LF,'$'
S054:     db 'Sort line copy time',CR,LF,'$'
S055:     db 'Row timer total sector',CR,LF,'$'
S056:     db 'Close clock value device',CR,LF,'$'
S057:     db 'Cursor read record',CR,LF,'$'
S058:     db 'Disk load copy block',CR,LF,'$'
S059:     db 'Buffer table',CR,LF,'$'
S060:     db 'Merge item close move',CR,LF,'$'
S061:     db 'Status entry read',CR,LF,'$'
S062:     db 'Buffer cursor total',CR,LF,'$'
S063:     db 'Field close replace timer',CR,LF,'$'
S064:     db 'Entry replace line column',CR,LF,'$'
S065:     db 'Total window',CR,LF,'$'
S066:     db 'Table copy name',CR,LF,'$'
S067:     db 'Write merge',CR,LF,'$'
S068:     db 'Search cursor',CR,LF,'$'
S069:     db 'Timer segment',CR,LF,'$'
S070:     db 'Option option',CR,LF,'$'
S071:     db 'Drive disk segment device',CR,LF,'$'
S072:     db 'Insert time',CR,LF,'$'
S073:     db 'Item help close buffer',CR,LF,'$'
S074:     db 'Save device date printer',CR,LF,'$'
S075:     db 'Window port device time',CR,LF,'$'
S076:     db 'Save sort replace',CR,LF,'$'
S077:     db 'Line print',CR,LF,'$'
S078:     db 'Device clock option save',CR,LF,'$'
S079:     db 'Print row value help',CR,LF,'$'
S080:     db 'Entry printer option',CR,LF,'$'
S081:     db 'Date search close',CR,LF,'$'
S082:     db 'File status segment',CR,LF,'$'
S083:     db 'Disk cursor open',CR,LF,'$'
S084:     db 'Save block move delete',CR,LF,'$'
S085:     db 'Block screen status',CR,LF,'$'
S086:     db 'Save device',CR,LF,'$'
S087:     db 'Read block copy',CR,LF,'$'
S088:     db 'Open save',CR,LF,'$'
S089:     db 'Line clock move insert',CR,LF,'$'
S090:     db 'Cursor option copy search',CR,LF,'$'
S091:     db 'Cursor search',CR,LF,'$'
S092:     db 'Time merge timer',CR,LF,'$'
S093:     db 'Block write',CR,LF,'$'
S094:     db 'Merge time',CR,LF,'$'
S095:     db 'Entry clock',CR,LF,'$'
S096:     db 'Printer drive',CR,LF,'$'
S097:     db 'Key total',CR,LF,'$'
S098:     db 'Replace clock count',CR,LF,'$'
S099:     db 'Sector save printer',CR,LF,'$'
S100:     db 'Segment status',CR,LF,'$'
S101:     db 'Print cursor',CR,LF,'$'
S102:     db 'Open table record',CR,LF,'$'
S103:     db 'Page buffer screen close',CR,LF,'$'
S104:     db 'Help file field row',CR,LF,'$'
S105:     db 'Item drive date cursor',CR,LF,'$'
S106:     db 'Disk print',CR,LF,'$'
S107:     db 'Load device',CR,LF,'$'
S108:     db 'Load printer file key',CR,LF,'$'
S109:     db 'Clock save page search',CR,LF,'$'
S110:     db 'Buffer error menu record',CR,LF,'$'
S111:     db 'Help load',CR,LF,'$'
S112:     db 'Value timer search value',CR,LF,'$'
S113:     db 'Sector buffer',CR,LF,'$'
S114:     db 'Delete load',CR,LF,'$'
S115:     db 'Save value move row',CR,LF,'$'
S116:     db 'Error write block offset',CR,LF,'$'
S117:     db 'Copy screen copy',CR,LF,'$'
S118:     db 'Status block buffer',CR,LF,'$'
S119:     db 'Disk buffer name count',CR,LF,'$'
S120:     db 'Date value status table',CR,LF,'$'
S121:     db 'Name sort block',CR,LF,'$'
S122:     db 'Item move move file',CR,LF,'$'
S123:     db 'Line replace clock',CR,LF,'$'
S124:     db 'Record close key',CR,LF,'$'
S125:     db 'Value segment',CR,LF,'$'
S126:     db 'Print clock block key',CR,LF,'$'
S127:     db 'Close name',CR,LF,'$'
S128:     db 'Delete device',CR,LF,'$'
S129:     db 'Error merge',CR,LF,'$'
S130:     db 'Replace file',CR,LF,'$'

; Buffers
BUF1:     times BUFLEN db 0
BUF2:     times BUFLEN db 0
BUF3:     times BUFLEN db 0
BUF4:     times BUFLEN db 0
BUF5:     times BUFLEN db 0
BUF6:     times BUFLEN db 0

; Procedures

; P001 - entry the copy load
; Entry: the close on the stack. Exit: AX the key.
P001:     push si
          push dx
; show the message (save)
          mov dx,S023
          mov ah,0x9
          int 0x21                ; print the message
; read a key and echo it (replace)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; work out the new value (date)
          mov ax,[V096]
          sub ax,bx
          or ax,0x80
          shl ax,1
          mov [V186],ax
; copy the buffer (page)
          mov si,BUF1
          mov di,BUF4
          mov cx,0x21
          cld
          rep movsb
          pop dx
          pop si
          ret 2                   ; and the parameter

; P002 - window the file search
; Entry: the replace on the stack. Exit: AX the printer.
P002:     push cx
          push si
          push bx
; convert the text (block)
          mov si,S160
          mov di,si
          mov cx,0x42
L001:     lodsb
          cmp al,'0'
          jb L002
          cmp al,'9'
          ja L002
          xor al,0x20
L002:     stosb
          loop L001
; hand it on (open)
          mov ax,0x62
          push ax
          call P224
; work out the new value (error)
          mov si,[V126]
          xor si,dx
          add si,0xF
          shl si,1
          mov [V126],si
          pop bx
          pop si
          pop cx
          ret 2                   ; and the parameter

; P003 - save the delete load
; Entry: the merge on the stack. Exit: AX the item.
P003:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push si
          push bx
; copy the buffer (open)
          mov si,BUF5
          mov di,BUF2
          mov cx,0x3C
          cld
          rep movsb
; read a key and echo it (total)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; work out the new value (count)
          mov dx,[V170]
          and dx,si
          or dx,0xF
          shl dx,1
          mov [V145],dx
          pop bx
          pop si
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P004 - status the merge line
; Entry: the copy on the stack. Exit: AX the date.
P004:     push dx
; copy the buffer (field)
          mov si,BUF3
          mov di,BUF5
          mov cx,0x30
          cld
          rep movsb
; copy the buffer (clock)
          mov si,BUF3
          mov di,BUF5
          mov cx,0x7
          cld
          rep movsb
; work out the new value (line)
          mov si,[V088]
          or si,dx
          and si,0xFF00
          shl si,1
          mov [V144],si
          pop dx
          ret 2                   ; and the parameter

; P005 - file the block device
; Entry: the column on the stack. Exit: AX the field.
P005:     push di
          push si
; keep the address bytes (column)
          mov al,((S108-$$+0x100) & 0xFF)
          mov ah,((S108-$$+0x100) >> 8)
          mov byte [V075],al
          test byte [V075],0x80
          jz L003
          neg ax
L003:     cbw
; print the number in decimal (delete)
          mov ax,[V081]
          mov bx,0xA
          xor cx,cx
L004:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L004
L005:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L005
; convert the text (clock)
          mov si,S151
          mov di,si
          mov cx,0x1D
L006:     lodsb
          cmp al,'0'
          jb L007
          cmp al,'9'
          ja L007
          add al,0x20
L007:     stosb
          loop L006
; read a key and echo it (field)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop si
          pop di
          ret 2                   ; and the parameter

; P006 - error the option sort
; Entry: the name on the stack. Exit: AX the merge.
P006:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
; print the number in decimal (sort)
          mov ax,[V176]
          mov bx,0xA
          xor cx,cx
L008:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L008
L009:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L009
; hand it on (date)
          mov cx,0xA7
          push cx
          call P187
          pop si
          pop bp
          ret 2                   ; and the parameter

; P007 - cursor the option record
; Entry: the table on the stack. Exit: AX the print.
P007:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push bx
          push dx
; hand it on (screen)
          mov cx,0x7A
          push cx
          call P002
; convert the text (menu)
          mov si,S103
          mov di,si
          mov cx,0x10
L010:     lodsb
          cmp al,'0'
          jb L011
          cmp al,'9'
          ja L011
          sub al,0x20
L011:     stosb
          loop L010
; convert the text (delete)
          mov si,S063
          mov di,si
          mov cx,0x13
L012:     lodsb
          cmp al,'a'
          jb L013
          cmp al,'z'
          ja L013
          add al,0x20
L013:     stosb
          loop L012
          pop dx
          pop bx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P008 - open the replace copy
; Entry: the field on the stack. Exit: AX the offset.
P008:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push bx
; convert the text (field)
          mov si,S094
          mov di,si
          mov cx,0x41
L014:     lodsb
          cmp al,'A'
          jb L015
          cmp al,'F'
          ja L015
          add al,0x20
L015:     stosb
          loop L014
; copy the buffer (block)
          mov si,BUF3
          mov di,BUF1
          mov cx,0x29
          cld
          rep movsb
; copy the buffer (table)
          mov si,BUF3
          mov di,BUF6
          mov cx,0x3B
          cld
          rep movsb
          pop bx
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P009 - block the table table
; Entry: the menu on the stack. Exit: AX the table.
P009:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
; count, and wrap at the limit (copy)
          inc word [V022]
          mov ax,[V022]
          cmp ax,0x3E8
          jb L016
          mov word [V022],0x0
L016:
; copy the buffer (clock)
          mov si,BUF3
          mov di,BUF1
          mov cx,0xF
          cld
          rep movsb
; work out the new value (buffer)
          mov dx,[V152]
          and dx,bx
          add dx,0xF
          shl dx,1
          mov [V090],dx
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P010 - date the sort row
; Entry: the replace on the stack. Exit: AX the total.
P010:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push cx
; copy the buffer (close)
          mov si,BUF2
          mov di,BUF6
          mov cx,0x8
          cld
          rep movsb
; copy the buffer (drive)
          mov si,BUF2
          mov di,BUF1
          mov cx,0x1E
          cld
          rep movsb
          pop cx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P011 - status the copy date
; Entry: the record on the stack. Exit: AX the total.
P011:     push dx
          push di
; call the handler from the table (delete)
          mov bx,[V092]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T05]
; work out the new value (insert)
          mov si,[V175]
          or si,ax
          add si,0x2
          shl si,1
          mov [V117],si
; count, and wrap at the limit (value)
          inc word [V083]
          mov ax,[V083]
          cmp ax,0x64
          jb L017
          mov word [V083],0x0
L017:
; show the message (count)
          mov dx,S169
          mov ah,0x9
          int 0x21                ; print the message
          pop di
          pop dx
          ret 2                   ; and the parameter

; P012 - date the replace drive
; Entry: the merge on the stack. Exit: AX the line.
P012:     push cx
          push bx
; read a key and echo it (file)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; show the message (save)
          mov dx,S004
          mov ah,0x9
          int 0x21                ; print the message
; hand it on (write)
          mov cx,0xDF
          push cx
          call P195
; show the message (sort)
          mov dx,S096
          mov ah,0x9
          int 0x21                ; print the message
          pop bx
          pop cx
          ret 2                   ; and the parameter

; P013 - timer the table open
; Entry: the drive on the stack. Exit: AX the device.
P013:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push di
          push bx
; call the handler from the table (error)
          mov bx,[V010]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T09]
; work out the new value (cursor)
          mov si,[V103]
          and si,dx
          add si,0xFF00
          mov [V159],si
; work out the new value (port)
          mov bx,[V177]
          add bx,dx
          and bx,0x80
          shl bx,1
          mov [V041],bx
; keep the address bytes (clock)
          mov al,((S113-$$+0x100) & 0xFF)
          mov ah,((S113-$$+0x100) >> 8)
          mov byte [V158],al
          test byte [V158],0x80
          jz L018
          neg ax
L018:     cbw
          pop bx
          pop di
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P014 - column the status open
; Entry: the screen on the stack. Exit: AX the segment.
P014:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
; work out the new value (value)
          mov si,[V062]
          and si,dx
          or si,0x1
          shl si,1
          mov [V143],si
; convert the text (key)
          mov si,S082
          mov di,si
          mov cx,0xC
L019:     lodsb
          cmp al,'0'
          jb L020
          cmp al,'9'
          ja L020
          xor al,0x20
L020:     stosb
          loop L019
; read a key and echo it (window)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; print the number in decimal (entry)
          mov ax,[V099]
          mov bx,0xA
          xor cx,cx
L021:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L021
L022:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L022
          pop di
          pop bp
          ret 2                   ; and the parameter

; P015 - drive the screen search
; Entry: the item on the stack. Exit: AX the timer.
P015:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push si
; one way or the other (record)
          cmp cx,0x26
          jle L023
          mov bx,0xFCCB
          push bx
          call P086
          jmp near L024
L023:     xor bx,bx
          add bx,0xF
L024:
; work out the new value (close)
          mov bx,[V147]
          or bx,dx
          sub bx,0xF
          shl bx,1
          mov [V044],bx
; read a key and echo it (count)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; wait for a key, counting (entry)
L025:     mov ah,0x1
          int 0x16
          jnz L026
          inc word [V092]
          jmp L025
L026:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
          pop si
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P016 - time the merge clock
; Entry: the file on the stack. Exit: AX the sort.
P016:     push dx
          push di
; work out the new value (row)
          mov dx,[V145]
          xor dx,bx
          or dx,0x100
          mov [V015],dx
; convert the text (close)
          mov si,S166
          mov di,si
          mov cx,0xA
L027:     lodsb
          cmp al,'A'
          jb L028
          cmp al,'F'
          ja L028
          xor al,0x20
L028:     stosb
          loop L027
; wait for a key, counting (segment)
L029:     mov ah,0x1
          int 0x16
          jnz L030
          inc word [V063]
          jmp L029
L030:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; call the handler from the table (search)
          mov bx,[V018]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T10]
          pop di
          pop dx
          ret 2                   ; and the parameter

; P017 - sector the name merge
; Entry: the count on the stack. Exit: AX the window.
P017:     push di
          push bx
          push si
; convert the text (read)
          mov si,S081
          mov di,si
          mov cx,0x4B
L031:     lodsb
          cmp al,'a'
          jb L032
          cmp al,'z'
          ja L032
          sub al,0x20
L032:     stosb
          loop L031
; keep the address bytes (close)
          mov al,((S065-$$+0x100) & 0xFF)
          mov ah,((S065-$$+0x100) >> 8)
          mov byte [V045],al
          test byte [V045],0x80
          jz L033
          neg ax
L033:     cbw
; convert the text (record)
          mov si,BUF3
          mov di,si
          mov cx,0x34
L034:     lodsb
          cmp al,'0'
          jb L035
          cmp al,'9'
          ja L035
          xor al,0x20
L035:     stosb
          loop L034
          pop si
          pop bx
          pop di
          ret 2                   ; and the parameter

; P018 - drive the port drive
; Entry: the help on the stack. Exit: AX the read.
P018:     push bx
          push si
          push dx
; count, and wrap at the limit (read)
          inc word [V029]
          mov ax,[V029]
          cmp ax,0x7FFF
          jl L036
          mov word [V029],0x0
L036:
; hand it on (status)
          mov cx,0x96
          push cx
          call P012
; one way or the other (merge)
          cmp al,0x41
          jae L037
          mov dx,0x3292
          push dx
          call P062
          jmp near L038
L037:     xor bx,bx
          add bx,0x1E
L038:     pop dx
          pop si
          pop bx
          ret 2                   ; and the parameter

; P019 - line the timer error
; Entry: the page on the stack. Exit: AX the device.
P019:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push bx
          push cx
; copy the buffer (timer)
          mov si,BUF1
          mov di,BUF4
          mov cx,0x1A
          cld
          rep movsb
; one way or the other (timer)
          cmp cx,0x49
          ja L039
          mov bx,0x3E32
          push bx
          call P220
          jmp near L040
L039:     xor bx,bx
          add bx,0x3D
L040:
; copy the buffer (replace)
          mov si,BUF2
          mov di,BUF6
          mov cx,0x1B
          cld
          rep movsb
; wait for a key, counting (read)
L041:     mov ah,0x1
          int 0x16
          jnz L042
          inc word [V133]
          jmp L041
L042:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
          pop cx
          pop bx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P020 - file the help clock
; Entry: the page on the stack. Exit: AX the sort.
P020:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push dx
          push cx
; show the message (search)
          mov dx,S016
          mov ah,0x9
          int 0x21                ; print the message
; read a key and echo it (search)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; copy the buffer (column)
          mov si,BUF1
          mov di,BUF6
          mov cx,0x1F
          cld
          rep movsb
          pop cx
          pop dx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P021 - record the time load
; Entry: the drive on the stack. Exit: AX the write.
P021:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
; hand it on (option)
          mov ax,0xD8
          push ax
          call P016
; hand it on (name)
          mov cx,0x44
          push cx
          call P194
; work out the new value (search)
          mov ax,[V029]
          or ax,dx
          sub ax,0xFF00
          shl ax,1
          mov [V151],ax
          pop si
          pop bp
          ret 2                   ; and the parameter

; P022 - entry the device total
; Entry: the printer on the stack. Exit: AX the help.
P022:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push cx
; work out the new value (entry)
          mov bx,[V141]
          add bx,ax
          add bx,0xFF00
          mov [V158],bx
; copy the buffer (save)
          mov si,BUF1
          mov di,BUF5
          mov cx,0x7
          cld
          rep movsb
; one way or the other (file)
          cmp cx,0x46
          ja L043
          mov dx,0xA495
          push dx
          call P223
          jmp near L044
L043:     xor bx,bx
          add bx,0x28
L044:     pop cx
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P023 - move the close file
; Entry: the screen on the stack. Exit: AX the write.
P023:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push si
          push bx
; call the handler from the table (block)
          mov bx,[V033]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T10]
; read a key and echo it (menu)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; copy the buffer (sector)
          mov si,BUF5
          mov di,BUF3
          mov cx,0x6
          cld
          rep movsb
; copy the buffer (drive)
          mov si,BUF6
          mov di,BUF1
          mov cx,0x1B
          cld
          rep movsb
          pop bx
          pop si
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P024 - row the row copy
; Entry: the delete on the stack. Exit: AX the entry.
P024:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push di
; wait for a key, counting (read)
L045:     mov ah,0x1
          int 0x16
          jnz L046
          inc word [V115]
          jmp L045
L046:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; call the handler from the table (block)
          mov bx,[V109]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T06]
          pop di
          pop si
          pop bp
          ret 2                   ; and the parameter

; P025 - count the port clock
; Entry: the row on the stack. Exit: AX the screen.
P025:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
; keep the address bytes (total)
          mov al,((S072-$$+0x100) & 0xFF)
          mov ah,((S072-$$+0x100) >> 8)
          mov byte [V169],al
          test byte [V169],0x80
          jz L047
          neg ax
L047:     cbw
; print the number in decimal (time)
          mov ax,[V133]
          mov bx,0xA
          xor cx,cx
L048:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L048
L049:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L049
; hand it on (date)
          mov cx,0x63
          push cx
          call P209
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P026 - page the screen entry
; Entry: the close on the stack. Exit: AX the offset.
P026:     push di
          push dx
          push cx
; one way or the other (replace)
          cmp ax,0x45
          jle L050
          mov bx,0x726C
          push bx
          call P173
          jmp near L051
L050:     xor bx,bx
          add bx,0x21
L051:
; keep the address bytes (sector)
          mov al,((S104-$$+0x100) & 0xFF)
          mov ah,((S104-$$+0x100) >> 8)
          mov byte [V059],al
          test byte [V059],0x80
          jz L052
          neg ax
L052:     cbw
          pop cx
          pop dx
          pop di
          ret 2                   ; and the parameter

; P027 - device the delete drive
; Entry: the window on the stack. Exit: AX the merge.
P027:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
; hand it on (line)
          mov ax,0xBE
          push ax
          call P043
; work out the new value (item)
          mov bx,[V101]
          xor bx,ax
          sub bx,0xF
          mov [V134],bx
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P028 - print the count time
; Entry: the port on the stack. Exit: AX the read.
P028:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
; call the handler from the table (write)
          mov bx,[V119]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T09]
; call the handler from the table (column)
          mov bx,[V156]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T11]
; read a key and echo it (time)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P029 - copy the move screen
; Entry: the read on the stack. Exit: AX the status.
P029:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push di
          push si
; print the number in decimal (save)
          mov ax,[V034]
          mov bx,0xA
          xor cx,cx
L053:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L053
L054:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L054
; hand it on (value)
          mov cx,0xC3
          push cx
          call P196
; hand it on (name)
          mov ax,0xCB
          push ax
          call P165
          pop si
          pop di
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P030 - search the count drive
; Entry: the help on the stack. Exit: AX the menu.
P030:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push cx
; one way or the other (error)
          cmp bl,0x7D
          jne L055
          mov bx,0x37DE
          push bx
          call P011
          jmp near L056
L055:     xor bx,bx
          add bx,0x1
L056:
; work out the new value (item)
          mov ax,[V180]
          add ax,bx
          add ax,0xFF00
          shl ax,1
          mov [V096],ax
          pop cx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P031 - printer the delete clock
; Entry: the window on the stack. Exit: AX the device.
P031:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
          push cx
; print the number in decimal (port)
          mov ax,[V078]
          mov bx,0xA
          xor cx,cx
L057:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L057
L058:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L058
; keep the address bytes (screen)
          mov al,((S064-$$+0x100) & 0xFF)
          mov ah,((S064-$$+0x100) >> 8)
          mov byte [V037],al
          test byte [V037],0x80
          jz L059
          neg ax
L059:     cbw
; wait for a key, counting (close)
L060:     mov ah,0x1
          int 0x16
          jnz L061
          inc word [V097]
          jmp L060
L061:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
          pop cx
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P032 - offset the disk timer
; Entry: the status on the stack. Exit: AX the timer.
P032:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
; call the handler from the table (page)
          mov bx,[V053]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T04]
; work out the new value (row)
          mov bx,[V090]
          sub bx,si
          or bx,0x80
          shl bx,1
          mov [V108],bx
; read a key and echo it (total)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop di
          pop bp
          ret 2                   ; and the parameter

; P033 - file the load printer
; Entry: the row on the stack. Exit: AX the item.
P033:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
; count, and wrap at the limit (cursor)
          inc word [V002]
          mov ax,[V002]
          cmp ax,0x64
          jl L062
          mov word [V002],0x0
L062:
; show the message (field)
          mov dx,S056
          mov ah,0x9
          int 0x21                ; print the message
; print the number in decimal (record)
          mov ax,[V048]
          mov bx,0xA
          xor cx,cx
L063:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L063
L064:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L064
; hand it on (load)
          mov cx,0xB7
          push cx
          call P091
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P034 - clock the block field
; Entry: the block on the stack. Exit: AX the record.
P034:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
; convert the text (field)
          mov si,S016
          mov di,si
          mov cx,0x41
L065:     lodsb
          cmp al,'a'
          jb L066
          cmp al,'z'
          ja L066
          sub al,0x20
L066:     stosb
          loop L065
; count, and wrap at the limit (status)
          inc word [V008]
          mov ax,[V008]
          cmp ax,0x10
          jbe L067
          mov word [V008],0x0
L067:
; hand it on (value)
          mov cx,0xA2
          push cx
          call P156
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P035 - name the field row
; Entry: the menu on the stack. Exit: AX the file.
P035:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push bx
          push dx
; keep the address bytes (move)
          mov al,((S141-$$+0x100) & 0xFF)
          mov ah,((S141-$$+0x100) >> 8)
          mov byte [V032],al
          test byte [V032],0x80
          jz L068
          neg ax
L068:     cbw
; one way or the other (block)
          cmp al,0x1A
          jle L069
          mov bx,0x8740
          push bx
          call P204
          jmp near L070
L069:     xor bx,bx
          add bx,0x1F
L070:     pop dx
          pop bx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P036 - merge the copy printer
; Entry: the value on the stack. Exit: AX the close.
P036:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push cx
; copy the buffer (table)
          mov si,BUF5
          mov di,BUF3
          mov cx,0x27
          cld
          rep movsb
; show the message (menu)
          mov dx,S130
          mov ah,0x9
          int 0x21                ; print the message
          pop cx
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P037 - line the replace page
; Entry: the open on the stack. Exit: AX the timer.
P037:     push si
; work out the new value (segment)
          mov si,[V142]
          xor si,dx
          and si,0x2
          mov [V068],si
; count, and wrap at the limit (timer)
          inc word [V148]
          mov ax,[V148]
          cmp ax,0x7FFF
          jb L071
          mov word [V148],0x0
L071:     pop si
          ret 2                   ; and the parameter

; P038 - move the delete merge
; Entry: the help on the stack. Exit: AX the table.
P038:     push dx
          push di
          push cx
; convert the text (segment)
          mov si,S144
          mov di,si
          mov cx,0x14
L072:     lodsb
          cmp al,'0'
          jb L073
          cmp al,'9'
          ja L073
          xor al,0x20
L073:     stosb
          loop L072
; wait for a key, counting (window)
L074:     mov ah,0x1
          int 0x16
          jnz L075
          inc word [V183]
          jmp L074
L075:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; print the number in decimal (column)
          mov ax,[V070]
          mov bx,0xA
          xor cx,cx
L076:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L076
L077:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L077
; show the message (segment)
          mov dx,S080
          mov ah,0x9
          int 0x21                ; print the message
          pop cx
          pop di
          pop dx
          ret 2                   ; and the parameter

; P039 - delete the read table
; Entry: the replace on the stack. Exit: AX the device.
P039:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push si
          push di
; work out the new value (menu)
          mov si,[V118]
          and si,dx
          sub si,0x80
          mov [V081],si
; keep the address bytes (screen)
          mov al,((S061-$$+0x100) & 0xFF)
          mov ah,((S061-$$+0x100) >> 8)
          mov byte [V087],al
          test byte [V087],0x80
          jz L078
          neg ax
L078:     cbw
; read a key and echo it (sort)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop di
          pop si
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P040 - status the search item
; Entry: the print on the stack. Exit: AX the move.
P040:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push si
; work out the new value (copy)
          mov si,[V075]
          and si,bx
          or si,0x80
          mov [V009],si
; count, and wrap at the limit (close)
          inc word [V007]
          mov ax,[V007]
          cmp ax,0x3E8
          jbe L079
          mov word [V007],0x0
L079:
; copy the buffer (key)
          mov si,BUF4
          mov di,BUF1
          mov cx,0x28
          cld
          rep movsb
; count, and wrap at the limit (line)
          inc word [V141]
          mov ax,[V141]
          cmp ax,MAXITEM
          jl L080
          mov word [V141],0x0
L080:     pop si
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P041 - file the page file
; Entry: the record on the stack. Exit: AX the field.
P041:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
          push di
; print the number in decimal (device)
          mov ax,[V014]
          mov bx,0xA
          xor cx,cx
L081:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L081
L082:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L082
; convert the text (name)
          mov si,S134
          mov di,si
          mov cx,0x43
L083:     lodsb
          cmp al,'0'
          jb L084
          cmp al,'9'
          ja L084
          add al,0x20
L084:     stosb
          loop L083
          pop di
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P042 - disk the page screen
; Entry: the value on the stack. Exit: AX the buffer.
P042:     push bx
          push cx
; count, and wrap at the limit (disk)
          inc word [V090]
          mov ax,[V090]
          cmp ax,0x64
          jl L085
          mov word [V090],0x0
L085:
; convert the text (screen)
          mov si,S029
          mov di,si
          mov cx,0x4A
L086:     lodsb
          cmp al,'0'
          jb L087
          cmp al,'9'
          ja L087
          sub al,0x20
L087:     stosb
          loop L086
; hand it on (buffer)
          mov ax,0xBC
          push ax
          call P235
          pop cx
          pop bx
          ret 2                   ; and the parameter

; P043 - entry the time record
; Entry: the option on the stack. Exit: AX the cursor.
P043:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
; call the handler from the table (timer)
          mov bx,[V035]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T07]
; call the handler from the table (device)
          mov bx,[V020]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T05]
; convert the text (field)
          mov si,S034
          mov di,si
          mov cx,0x38
L088:     lodsb
          cmp al,'0'
          jb L089
          cmp al,'9'
          ja L089
          xor al,0x20
L089:     stosb
          loop L088
; one way or the other (replace)
          cmp ax,0x3D
          je L090
          mov bx,0xEDD1
          push bx
          call P089
          jmp near L091
L090:     xor bx,bx
          add bx,0x3A
L091:     pop bx
          pop bp
          ret 2                   ; and the parameter

; P044 - merge the record open
; Entry: the value on the stack. Exit: AX the save.
P044:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push dx
; read a key and echo it (key)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; work out the new value (save)
          mov bx,[V079]
          or bx,dx
          and bx,0xF
          shl bx,1
          mov [V151],bx
; one way or the other (option)
          cmp ax,0x7D
          jae L092
          mov bx,0x7DF9
          push bx
          call P098
          jmp near L093
L092:     xor bx,bx
          add bx,0x20
L093:
; show the message (load)
          mov dx,S137
          mov ah,0x9
          int 0x21                ; print the message
          pop dx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P045 - line the status help
; Entry: the block on the stack. Exit: AX the sort.
P045:     push dx
          push cx
; work out the new value (device)
          mov bx,[V167]
          and bx,dx
          add bx,0x2
          mov [V159],bx
; show the message (offset)
          mov dx,S095
          mov ah,0x9
          int 0x21                ; print the message
          pop cx
          pop dx
          ret 2                   ; and the parameter

; P046 - clock the copy search
; Entry: the merge on the stack. Exit: AX the sector.
P046:     push cx
; show the message (clock)
          mov dx,S077
          mov ah,0x9
          int 0x21                ; print the message
; hand it on (record)
          mov ax,0x93
          push ax
          call P002
          pop cx
          ret 2                   ; and the parameter

; P047 - entry the key copy
; Entry: the line on the stack. Exit: AX the sort.
P047:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
; count, and wrap at the limit (record)
          inc word [V047]
          mov ax,[V047]
          cmp ax,0x10
          jb L094
          mov word [V047],0x0
L094:
; keep the address bytes (merge)
          mov al,((S011-$$+0x100) & 0xFF)
          mov ah,((S011-$$+0x100) >> 8)
          mov byte [V041],al
          test byte [V041],0x80
          jz L095
          neg ax
L095:     cbw
          pop di
          pop bp
          ret 2                   ; and the parameter

; P048 - buffer the write timer
; Entry: the open on the stack. Exit: AX the window.
P048:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push bx
          push di
; read a key and echo it (print)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; call the handler from the table (open)
          mov bx,[V015]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T05]
          pop di
          pop bx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P049 - date the screen error
; Entry: the delete on the stack. Exit: AX the entry.
P049:     push dx
          push si
          push cx
; convert the text (sort)
          mov si,S038
          mov di,si
          mov cx,0x1A
L096:     lodsb
          cmp al,'a'
          jb L097
          cmp al,'z'
          ja L097
          add al,0x20
L097:     stosb
          loop L096
; hand it on (offset)
          mov ax,0x60
          push ax
          call P190
          pop cx
          pop si
          pop dx
          ret 2                   ; and the parameter

; P050 - sector the close record
; Entry: the sort on the stack. Exit: AX the sort.
P050:     push dx
          push bx
          push si
; copy the buffer (error)
          mov si,BUF6
          mov di,BUF4
          mov cx,0x3E
          cld
          rep movsb
; count, and wrap at the limit (printer)
          inc word [V145]
          mov ax,[V145]
          cmp ax,0x10
          jl L098
          mov word [V145],0x0
L098:     pop si
          pop bx
          pop dx
          ret 2                   ; and the parameter

; P051 - clock the sort line
; Entry: the merge on the stack. Exit: AX the printer.
P051:     push di
          push bx
          push cx
; one way or the other (row)
          cmp al,0x7B
          jle L099
          mov bx,0xE038
          push bx
          call P181
          jmp near L100
L099:     xor bx,bx
          add bx,0x24
L100:
; read a key and echo it (menu)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; copy the buffer (window)
          mov si,BUF2
          mov di,BUF6
          mov cx,0x16
          cld
          rep movsb
; call the handler from the table (option)
          mov bx,[V038]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T02]
          pop cx
          pop bx
          pop di
          ret 2                   ; and the parameter

; P052 - insert the window option
; Entry: the field on the stack. Exit: AX the time.
P052:     push cx
          push si
          push di
; work out the new value (date)
          mov si,[V166]
          sub si,dx
          add si,0x1
          mov [V038],si
; work out the new value (merge)
          mov ax,[V034]
          sub ax,dx
          and ax,0xFF00
          shl ax,1
          mov [V043],ax
; keep the address bytes (write)
          mov al,((S157-$$+0x100) & 0xFF)
          mov ah,((S157-$$+0x100) >> 8)
          mov byte [V112],al
          test byte [V112],0x80
          jz L101
          neg ax
L101:     cbw
; copy the buffer (row)
          mov si,BUF3
          mov di,BUF5
          mov cx,0x3B
          cld
          rep movsb
          pop di
          pop si
          pop cx
          ret 2                   ; and the parameter

; P053 - disk the value close
; Entry: the read on the stack. Exit: AX the column.
P053:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push si
; copy the buffer (sector)
          mov si,BUF5
          mov di,BUF4
          mov cx,0x20
          cld
          rep movsb
; read a key and echo it (printer)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop si
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P054 - print the write load
; Entry: the time on the stack. Exit: AX the sort.
P054:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
; work out the new value (close)
          mov si,[V011]
          add si,bx
          and si,0x1
          shl si,1
          mov [V085],si
; hand it on (value)
          mov ax,0xFC
          push ax
          call P029
; copy the buffer (disk)
          mov si,BUF4
          mov di,BUF6
          mov cx,0x37
          cld
          rep movsb
; show the message (help)
          mov dx,S103
          mov ah,0x9
          int 0x21                ; print the message
          pop si
          pop bp
          ret 2                   ; and the parameter

; P055 - load the device disk
; Entry: the count on the stack. Exit: AX the file.
P055:     push dx
          push cx
; hand it on (record)
          mov ax,0x85
          push ax
          call P222
; print the number in decimal (name)
          mov ax,[V147]
          mov bx,0xA
          xor cx,cx
L102:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L102
L103:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L103
; one way or the other (line)
          cmp ax,0x1E
          ja L104
          mov dx,0x46B8
          push dx
          call P217
          jmp near L105
L104:     xor bx,bx
          add bx,0x1D
L105:     pop cx
          pop dx
          ret 2                   ; and the parameter

; P056 - copy the replace page
; Entry: the disk on the stack. Exit: AX the block.
P056:     push dx
; convert the text (insert)
          mov si,S093
          mov di,si
          mov cx,0x2D
L106:     lodsb
          cmp al,'A'
          jb L107
          cmp al,'F'
          ja L107
          sub al,0x20
L107:     stosb
          loop L106
; hand it on (date)
          mov cx,0x22
          push cx
          call P004
; convert the text (key)
          mov si,BUF1
          mov di,si
          mov cx,0xC
L108:     lodsb
          cmp al,'0'
          jb L109
          cmp al,'9'
          ja L109
          xor al,0x20
L109:     stosb
          loop L108
          pop dx
          ret 2                   ; and the parameter

; P057 - replace the time option
; Entry: the help on the stack. Exit: AX the value.
P057:     push cx
          push si
          push di
; keep the address bytes (save)
          mov al,((S043-$$+0x100) & 0xFF)
          mov ah,((S043-$$+0x100) >> 8)
          mov byte [V125],al
          test byte [V125],0x80
          jz L110
          neg ax
L110:     cbw
; work out the new value (sort)
          mov ax,[V167]
          xor ax,si
          add ax,0x1
          shl ax,1
          mov [V039],ax
; work out the new value (replace)
          mov ax,[V132]
          or ax,si
          add ax,0xF
          mov [V126],ax
; work out the new value (move)
          mov bx,[V131]
          add bx,ax
          and bx,0xFF00
          shl bx,1
          mov [V012],bx
          pop di
          pop si
          pop cx
          ret 2                   ; and the parameter

; P058 - time the save entry
; Entry: the field on the stack. Exit: AX the table.
P058:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
; work out the new value (disk)
          mov bx,[V012]
          add bx,dx
          sub bx,0x80
          mov [V120],bx
; copy the buffer (disk)
          mov si,BUF1
          mov di,BUF4
          mov cx,0x24
          cld
          rep movsb
; show the message (buffer)
          mov dx,S025
          mov ah,0x9
          int 0x21                ; print the message
          pop si
          pop bp
          ret 2                   ; and the parameter

; P059 - close the sector load
; Entry: the drive on the stack. Exit: AX the record.
P059:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push dx
          push cx
; hand it on (write)
          mov ax,0xBD
          push ax
          call P085
; count, and wrap at the limit (screen)
          inc word [V123]
          mov ax,[V123]
          cmp ax,0x3E8
          jbe L111
          mov word [V123],0x0
L111:     pop cx
          pop dx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P060 - printer the time sector
; Entry: the help on the stack. Exit: AX the field.
P060:     push di
; read a key and echo it (save)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; work out the new value (time)
          mov ax,[V176]
          or ax,dx
          or ax,0x80
          mov [V083],ax
; hand it on (print)
          mov cx,0x62
          push cx
          call P114
          pop di
          ret 2                   ; and the parameter

; P061 - print the sort help
; Entry: the disk on the stack. Exit: AX the count.
P061:     push bx
          push cx
          push di
; work out the new value (drive)
          mov si,[V046]
          or si,dx
          or si,0x80
          mov [V041],si
; wait for a key, counting (disk)
L112:     mov ah,0x1
          int 0x16
          jnz L113
          inc word [V042]
          jmp L112
L113:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; convert the text (value)
          mov si,S045
          mov di,si
          mov cx,0x4E
L114:     lodsb
          cmp al,'a'
          jb L115
          cmp al,'z'
          ja L115
          xor al,0x20
L115:     stosb
          loop L114
; keep the address bytes (option)
          mov al,((S076-$$+0x100) & 0xFF)
          mov ah,((S076-$$+0x100) >> 8)
          mov byte [V104],al
          test byte [V104],0x80
          jz L116
          neg ax
L116:     cbw
          pop di
          pop cx
          pop bx
          ret 2                   ; and the parameter

; P062 - search the insert open
; Entry: the date on the stack. Exit: AX the screen.
P062:     push bx
; convert the text (drive)
          mov si,S127
          mov di,si
          mov cx,0x9
L117:     lodsb
          cmp al,'a'
          jb L118
          cmp al,'z'
          ja L118
          add al,0x20
L118:     stosb
          loop L117
; work out the new value (file)
          mov dx,[V062]
          and dx,si
          add dx,0x2
          shl dx,1
          mov [V172],dx
; copy the buffer (page)
          mov si,BUF6
          mov di,BUF1
          mov cx,0x5
          cld
          rep movsb
          pop bx
          ret 2                   ; and the parameter

; P063 - merge the column date
; Entry: the time on the stack. Exit: AX the line.
P063:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push bx
; hand it on (port)
          mov ax,0xB9
          push ax
          call P004
; convert the text (merge)
          mov si,S144
          mov di,si
          mov cx,0x38
L119:     lodsb
          cmp al,'0'
          jb L120
          cmp al,'9'
          ja L120
          add al,0x20
L120:     stosb
          loop L119
; print the number in decimal (close)
          mov ax,[V001]
          mov bx,0xA
          xor cx,cx
L121:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L121
L122:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L122
          pop bx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P064 - key the timer segment
; Entry: the merge on the stack. Exit: AX the date.
P064:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push dx
          push bx
; copy the buffer (window)
          mov si,BUF6
          mov di,BUF2
          mov cx,0x2E
          cld
          rep movsb
; work out the new value (time)
          mov bx,[V132]
          sub bx,dx
          add bx,0xF
          mov [V138],bx
; convert the text (window)
          mov si,S117
          mov di,si
          mov cx,0x29
L123:     lodsb
          cmp al,'A'
          jb L124
          cmp al,'F'
          ja L124
          add al,0x20
L124:     stosb
          loop L123
          pop bx
          pop dx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P065 - line the file move
; Entry: the record on the stack. Exit: AX the status.
P065:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
          push cx
; one way or the other (printer)
          cmp al,0x36
          jle L125
          mov dx,0x6531
          push dx
          call P161
          jmp near L126
L125:     xor bx,bx
          add bx,0x23
L126:
; convert the text (time)
          mov si,BUF1
          mov di,si
          mov cx,0x47
L127:     lodsb
          cmp al,'0'
          jb L128
          cmp al,'9'
          ja L128
          add al,0x20
L128:     stosb
          loop L127
; wait for a key, counting (buffer)
L129:     mov ah,0x1
          int 0x16
          jnz L130
          inc word [V016]
          jmp L129
L130:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
          pop cx
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P066 - open the field buffer
; Entry: the printer on the stack. Exit: AX the delete.
P066:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push cx
          push dx
; hand it on (save)
          mov cx,0x57
          push cx
          call P029
; hand it on (save)
          mov cx,0xCC
          push cx
          call P093
; wait for a key, counting (merge)
L131:     mov ah,0x1
          int 0x16
          jnz L132
          inc word [V113]
          jmp L131
L132:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
          pop dx
          pop cx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P067 - replace the block merge
; Entry: the value on the stack. Exit: AX the block.
P067:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push bx
          push di
; show the message (sort)
          mov dx,S004
          mov ah,0x9
          int 0x21                ; print the message
; print the number in decimal (clock)
          mov ax,[V027]
          mov bx,0xA
          xor cx,cx
L133:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L133
L134:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L134
          pop di
          pop bx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P068 - table the entry field
; Entry: the disk on the stack. Exit: AX the screen.
P068:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push di
; wait for a key, counting (drive)
L135:     mov ah,0x1
          int 0x16
          jnz L136
          inc word [V120]
          jmp L135
L136:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; copy the buffer (menu)
          mov si,BUF1
          mov di,BUF6
          mov cx,0x26
          cld
          rep movsb
; work out the new value (move)
          mov ax,[V058]
          and ax,dx
          or ax,0x80
          shl ax,1
          mov [V113],ax
; read a key and echo it (row)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop di
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P069 - time the screen cursor
; Entry: the save on the stack. Exit: AX the delete.
P069:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push bx
; read a key and echo it (copy)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; keep the address bytes (offset)
          mov al,((S089-$$+0x100) & 0xFF)
          mov ah,((S089-$$+0x100) >> 8)
          mov byte [V127],al
          test byte [V127],0x80
          jz L137
          neg ax
L137:     cbw
; hand it on (block)
          mov cx,0xD2
          push cx
          call P081
          pop bx
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P070 - row the row field
; Entry: the buffer on the stack. Exit: AX the row.
P070:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push cx
; one way or the other (sort)
          cmp cx,0x4A
          jae L138
          mov bx,0xB226
          push bx
          call P126
          jmp near L139
L138:     xor bx,bx
          add bx,0x21
L139:
; hand it on (open)
          mov ax,0x8A
          push ax
          call P007
          pop cx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P071 - entry the field sort
; Entry: the time on the stack. Exit: AX the status.
P071:     push di
          push dx
          push si
; count, and wrap at the limit (block)
          inc word [V036]
          mov ax,[V036]
          cmp ax,MAXITEM
          jl L140
          mov word [V036],0x0
L140:
; read a key and echo it (table)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; hand it on (entry)
          mov cx,0xAC
          push cx
          call P015
; call the handler from the table (status)
          mov bx,[V005]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T09]
          pop si
          pop dx
          pop di
          ret 2                   ; and the parameter

; P072 - timer the buffer date
; Entry: the date on the stack. Exit: AX the menu.
P072:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push dx
; show the message (help)
          mov dx,S101
          mov ah,0x9
          int 0x21                ; print the message
; work out the new value (read)
          mov bx,[V183]
          and bx,dx
          sub bx,0x80
          mov [V006],bx
          pop dx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P073 - offset the sector close
; Entry: the menu on the stack. Exit: AX the buffer.
P073:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
; show the message (date)
          mov dx,S024
          mov ah,0x9
          int 0x21                ; print the message
; copy the buffer (load)
          mov si,BUF1
          mov di,BUF4
          mov cx,0x37
          cld
          rep movsb
; convert the text (print)
          mov si,S016
          mov di,si
          mov cx,0x17
L141:     lodsb
          cmp al,'a'
          jb L142
          cmp al,'z'
          ja L142
          xor al,0x20
L142:     stosb
          loop L141
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P074 - save the count disk
; Entry: the copy on the stack. Exit: AX the delete.
P074:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
; keep the address bytes (load)
          mov al,((S009-$$+0x100) & 0xFF)
          mov ah,((S009-$$+0x100) >> 8)
          mov byte [V055],al
          test byte [V055],0x80
          jz L143
          neg ax
L143:     cbw
; convert the text (insert)
          mov si,S107
          mov di,si
          mov cx,0x3A
L144:     lodsb
          cmp al,'A'
          jb L145
          cmp al,'F'
          ja L145
          add al,0x20
L145:     stosb
          loop L144
; convert the text (open)
          mov si,S048
          mov di,si
          mov cx,0xE
L146:     lodsb
          cmp al,'0'
          jb L147
          cmp al,'9'
          ja L147
          add al,0x20
L147:     stosb
          loop L146
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P075 - item the read printer
; Entry: the printer on the stack. Exit: AX the table.
P075:     push di
          push cx
          push dx
; keep the address bytes (entry)
          mov al,((S045-$$+0x100) & 0xFF)
          mov ah,((S045-$$+0x100) >> 8)
          mov byte [V022],al
          test byte [V022],0x80
          jz L148
          neg ax
L148:     cbw
; copy the buffer (help)
          mov si,BUF4
          mov di,BUF5
          mov cx,0xE
          cld
          rep movsb
; hand it on (load)
          mov ax,0xD7
          push ax
          call P047
; read a key and echo it (entry)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop dx
          pop cx
          pop di
          ret 2                   ; and the parameter

; P076 - write the disk insert
; Entry: the line on the stack. Exit: AX the offset.
P076:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
          push dx
          push cx
; count, and wrap at the limit (sector)
          inc word [V051]
          mov ax,[V051]
          cmp ax,0x3E8
          jb L149
          mov word [V051],0x0
L149:
; hand it on (table)
          mov cx,0x9F
          push cx
          call P191
          pop cx
          pop dx
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P077 - timer the insert key
; Entry: the buffer on the stack. Exit: AX the save.
P077:     push cx
          push dx
; call the handler from the table (total)
          mov bx,[V082]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T11]
; call the handler from the table (offset)
          mov bx,[V012]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T10]
; read a key and echo it (move)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop dx
          pop cx
          ret 2                   ; and the parameter

; P078 - status the timer value
; Entry: the option on the stack. Exit: AX the error.
P078:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push di
; show the message (search)
          mov dx,S057
          mov ah,0x9
          int 0x21                ; print the message
; show the message (item)
          mov dx,S120
          mov ah,0x9
          int 0x21                ; print the message
; one way or the other (count)
          cmp bl,0x42
          jle L150
          mov dx,0xB10B
          push dx
          call P201
          jmp near L151
L150:     xor bx,bx
          add bx,0x23
L151:     pop di
          pop si
          pop bp
          ret 2                   ; and the parameter

; P079 - status the entry time
; Entry: the print on the stack. Exit: AX the time.
P079:     push si
; hand it on (field)
          mov ax,0x40
          push ax
          call P059
; read a key and echo it (page)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop si
          ret 2                   ; and the parameter

; P080 - merge the option column
; Entry: the error on the stack. Exit: AX the search.
P080:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
; hand it on (printer)
          mov ax,0x98
          push ax
          call P040
; call the handler from the table (write)
          mov bx,[V155]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T08]
          pop di
          pop bp
          ret 2                   ; and the parameter

; P081 - date the key drive
; Entry: the record on the stack. Exit: AX the row.
P081:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
; count, and wrap at the limit (search)
          inc word [V125]
          mov ax,[V125]
          cmp ax,0x3E8
          jl L152
          mov word [V125],0x0
L152:
; wait for a key, counting (name)
L153:     mov ah,0x1
          int 0x16
          jnz L154
          inc word [V141]
          jmp L153
L154:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; wait for a key, counting (close)
L155:     mov ah,0x1
          int 0x16
          jnz L156
          inc word [V122]
          jmp L155
L156:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
          pop di
          pop bp
          ret 2                   ; and the parameter

; P082 - replace the window write
; Entry: the date on the stack. Exit: AX the buffer.
P082:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push dx
; count, and wrap at the limit (disk)
          inc word [V085]
          mov ax,[V085]
          cmp ax,0x3E8
          jl L157
          mov word [V085],0x0
L157:
; count, and wrap at the limit (device)
          inc word [V114]
          mov ax,[V114]
          cmp ax,0x64
          jb L158
          mov word [V114],0x0
L158:
; work out the new value (name)
          mov dx,[V134]
          or dx,ax
          sub dx,0xF
          mov [V087],dx
; wait for a key, counting (line)
L159:     mov ah,0x1
          int 0x16
          jnz L160
          inc word [V127]
          jmp L159
L160:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
          pop dx
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P083 - insert the name disk
; Entry: the save on the stack. Exit: AX the buffer.
P083:     push si
          push cx
; hand it on (table)
          mov ax,0xA5
          push ax
          call P133
; hand it on (value)
          mov cx,0xC3
          push cx
          call P203
; show the message (buffer)
          mov dx,S083
          mov ah,0x9
          int 0x21                ; print the message
; count, and wrap at the limit (buffer)
          inc word [V009]
          mov ax,[V009]
          cmp ax,0x64
          jbe L161
          mov word [V009],0x0
L161:     pop cx
          pop si
          ret 2                   ; and the parameter

; P084 - sort the print entry
; Entry: the date on the stack. Exit: AX the column.
P084:     push dx
; work out the new value (merge)
          mov ax,[V151]
          or ax,si
          sub ax,0x1
          mov [V014],ax
; call the handler from the table (device)
          mov bx,[V162]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T11]
; hand it on (name)
          mov ax,0xDF
          push ax
          call P085
          pop dx
          ret 2                   ; and the parameter

; P085 - screen the table screen
; Entry: the print on the stack. Exit: AX the table.
P085:     push di
          push si
          push dx
; work out the new value (page)
          mov ax,[V076]
          sub ax,si
          add ax,0xFF00
          mov [V101],ax
; print the number in decimal (insert)
          mov ax,[V095]
          mov bx,0xA
          xor cx,cx
L162:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L162
L163:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L163
          pop dx
          pop si
          pop di
          ret 2                   ; and the parameter

; P086 - load the save menu
; Entry: the status on the stack. Exit: AX the load.
P086:     push si
; convert the text (save)
          mov si,S164
          mov di,si
          mov cx,0xB
L164:     lodsb
          cmp al,'0'
          jb L165
          cmp al,'9'
          ja L165
          xor al,0x20
L165:     stosb
          loop L164
; work out the new value (entry)
          mov si,[V188]
          add si,ax
          or si,0x1
          shl si,1
          mov [V011],si
; convert the text (window)
          mov si,S105
          mov di,si
          mov cx,0x4D
L166:     lodsb
          cmp al,'a'
          jb L167
          cmp al,'z'
          ja L167
          add al,0x20
L167:     stosb
          loop L166
          pop si
          ret 2                   ; and the parameter

; P087 - disk the file item
; Entry: the write on the stack. Exit: AX the buffer.
P087:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push bx
; hand it on (error)
          mov cx,0xBF
          push cx
          call P046
; work out the new value (search)
          mov dx,[V085]
          add dx,si
          add dx,0x100
          shl dx,1
          mov [V135],dx
          pop bx
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P088 - value the merge table
; Entry: the disk on the stack. Exit: AX the print.
P088:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push si
          push cx
; convert the text (save)
          mov si,S119
          mov di,si
          mov cx,0x22
L168:     lodsb
          cmp al,'A'
          jb L169
          cmp al,'F'
          ja L169
          add al,0x20
L169:     stosb
          loop L168
; print the number in decimal (buffer)
          mov ax,[V162]
          mov bx,0xA
          xor cx,cx
L170:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L170
L171:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L171
; hand it on (block)
          mov cx,0xC4
          push cx
          call P169
          pop cx
          pop si
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P089 - device the screen copy
; Entry: the item on the stack. Exit: AX the entry.
P089:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
; call the handler from the table (move)
          mov bx,[V162]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T11]
; convert the text (window)
          mov si,S087
          mov di,si
          mov cx,0xD
L172:     lodsb
          cmp al,'a'
          jb L173
          cmp al,'z'
          ja L173
          xor al,0x20
L173:     stosb
          loop L172
          pop di
          pop bp
          ret 2                   ; and the parameter

; P090 - save the error time
; Entry: the sector on the stack. Exit: AX the key.
P090:     push bx
          push dx
; keep the address bytes (error)
          mov al,((S124-$$+0x100) & 0xFF)
          mov ah,((S124-$$+0x100) >> 8)
          mov byte [V042],al
          test byte [V042],0x80
          jz L174
          neg ax
L174:     cbw
; convert the text (move)
          mov si,S080
          mov di,si
          mov cx,0x3E
L175:     lodsb
          cmp al,'0'
          jb L176
          cmp al,'9'
          ja L176
          sub al,0x20
L176:     stosb
          loop L175
          pop dx
          pop bx
          ret 2                   ; and the parameter

; P091 - time the table status
; Entry: the key on the stack. Exit: AX the timer.
P091:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push si
; work out the new value (print)
          mov bx,[V127]
          and bx,si
          or bx,0x80
          mov [V008],bx
; hand it on (drive)
          mov ax,0x2B
          push ax
          call P060
; wait for a key, counting (file)
L177:     mov ah,0x1
          int 0x16
          jnz L178
          inc word [V187]
          jmp L177
L178:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; convert the text (table)
          mov si,S082
          mov di,si
          mov cx,0xE
L179:     lodsb
          cmp al,'A'
          jb L180
          cmp al,'F'
          ja L180
          add al,0x20
L180:     stosb
          loop L179
          pop si
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P092 - time the block printer
; Entry: the table on the stack. Exit: AX the time.
P092:     push dx
          push si
          push bx
; copy the buffer (help)
          mov si,BUF2
          mov di,BUF5
          mov cx,0x28
          cld
          rep movsb
; hand it on (cursor)
          mov cx,0xD6
          push cx
          call P053
          pop bx
          pop si
          pop dx
          ret 2                   ; and the parameter

; P093 - row the search replace
; Entry: the load on the stack. Exit: AX the file.
P093:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push bx
; convert the text (table)
          mov si,S023
          mov di,si
          mov cx,0x47
L181:     lodsb
          cmp al,'a'
          jb L182
          cmp al,'z'
          ja L182
          sub al,0x20
L182:     stosb
          loop L181
; work out the new value (sort)
          mov dx,[V115]
          add dx,bx
          and dx,0xF
          mov [V023],dx
; show the message (write)
          mov dx,S058
          mov ah,0x9
          int 0x21                ; print the message
          pop bx
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P094 - menu the printer table
; Entry: the entry on the stack. Exit: AX the buffer.
P094:     push dx
          push cx
          push di
; show the message (window)
          mov dx,S013
          mov ah,0x9
          int 0x21                ; print the message
; hand it on (print)
          mov ax,0x33
          push ax
          call P151
          pop di
          pop cx
          pop dx
          ret 2                   ; and the parameter

; P095 - read the sector help
; Entry: the open on the stack. Exit: AX the write.
P095:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push dx
          push si
; wait for a key, counting (open)
L183:     mov ah,0x1
          int 0x16
          jnz L184
          inc word [V126]
          jmp L183
L184:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; convert the text (open)
          mov si,S069
          mov di,si
          mov cx,0x15
L185:     lodsb
          cmp al,'a'
          jb L186
          cmp al,'z'
          ja L186
          sub al,0x20
L186:     stosb
          loop L185
; show the message (write)
          mov dx,S012
          mov ah,0x9
          int 0x21                ; print the message
          pop si
          pop dx
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P096 - item the name disk
; Entry: the date on the stack. Exit: AX the merge.
P096:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
; copy the buffer (menu)
          mov si,BUF4
          mov di,BUF6
          mov cx,0x38
          cld
          rep movsb
; print the number in decimal (time)
          mov ax,[V090]
          mov bx,0xA
          xor cx,cx
L187:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L187
L188:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L188
          pop di
          pop bp
          ret 2                   ; and the parameter

; P097 - count the load help
; Entry: the segment on the stack. Exit: AX the save.
P097:     push dx
          push cx
          push bx
; one way or the other (read)
          cmp al,0x27
          jg L189
          mov bx,0x8EC5
          push bx
          call P032
          jmp near L190
L189:     xor bx,bx
          add bx,0x28
L190:
; show the message (printer)
          mov dx,S139
          mov ah,0x9
          int 0x21                ; print the message
; count, and wrap at the limit (close)
          inc word [V112]
          mov ax,[V112]
          cmp ax,MAXITEM
          jl L191
          mov word [V112],0x0
L191:     pop bx
          pop cx
          pop dx
          ret 2                   ; and the parameter

; P098 - column the column buffer
; Entry: the printer on the stack. Exit: AX the print.
P098:     push cx
          push di
; one way or the other (date)
          cmp ax,0x56
          je L192
          mov bx,0x4DD3
          push bx
          call P001
          jmp near L193
L192:     xor bx,bx
          add bx,0x2C
L193:
; work out the new value (move)
          mov dx,[V148]
          or dx,ax
          add dx,0xF
          mov [V087],dx
; one way or the other (write)
          cmp cx,0x25
          ja L194
          mov bx,0x7309
          push bx
          call P233
          jmp near L195
L194:     xor bx,bx
          add bx,0x1E
L195:     pop di
          pop cx
          ret 2                   ; and the parameter

; P099 - line the close entry
; Entry: the entry on the stack. Exit: AX the line.
P099:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push cx
          push di
; call the handler from the table (offset)
          mov bx,[V118]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T03]
; copy the buffer (count)
          mov si,BUF6
          mov di,BUF5
          mov cx,0xC
          cld
          rep movsb
; copy the buffer (sector)
          mov si,BUF6
          mov di,BUF1
          mov cx,0x16
          cld
          rep movsb
          pop di
          pop cx
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P100 - open the count name
; Entry: the item on the stack. Exit: AX the load.
P100:     push di
; hand it on (error)
          mov cx,0x18
          push cx
          call P174
; copy the buffer (option)
          mov si,BUF2
          mov di,BUF5
          mov cx,0x20
          cld
          rep movsb
          pop di
          ret 2                   ; and the parameter

; P101 - merge the status replace
; Entry: the write on the stack. Exit: AX the value.
P101:     push cx
          push dx
          push bx
; read a key and echo it (load)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; copy the buffer (merge)
          mov si,BUF4
          mov di,BUF6
          mov cx,0x25
          cld
          rep movsb
; one way or the other (time)
          cmp cx,0x7E
          jle L196
          mov bx,0x162D
          push bx
          call P205
          jmp near L197
L196:     xor bx,bx
          add bx,0xE
L197:     pop bx
          pop dx
          pop cx
          ret 2                   ; and the parameter

; P102 - time the column error
; Entry: the time on the stack. Exit: AX the segment.
P102:     push dx
; show the message (print)
          mov dx,S120
          mov ah,0x9
          int 0x21                ; print the message
; hand it on (record)
          mov cx,0x33
          push cx
          call P139
; copy the buffer (close)
          mov si,BUF5
          mov di,BUF4
          mov cx,0x6
          cld
          rep movsb
; convert the text (move)
          mov si,S087
          mov di,si
          mov cx,0x2A
L198:     lodsb
          cmp al,'A'
          jb L199
          cmp al,'F'
          ja L199
          sub al,0x20
L199:     stosb
          loop L198
          pop dx
          ret 2                   ; and the parameter

; P103 - record the insert cursor
; Entry: the window on the stack. Exit: AX the buffer.
P103:     push dx
          push cx
          push bx
; print the number in decimal (field)
          mov ax,[V178]
          mov bx,0xA
          xor cx,cx
L200:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L200
L201:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L201
; work out the new value (date)
          mov si,[V057]
          add si,bx
          or si,0xF
          shl si,1
          mov [V175],si
; keep the address bytes (item)
          mov al,((S056-$$+0x100) & 0xFF)
          mov ah,((S056-$$+0x100) >> 8)
          mov byte [V073],al
          test byte [V073],0x80
          jz L202
          neg ax
L202:     cbw
; one way or the other (search)
          cmp ax,0x68
          jle L203
          mov bx,0xD409
          push bx
          call P122
          jmp near L204
L203:     xor bx,bx
          add bx,0x2D
L204:     pop bx
          pop cx
          pop dx
          ret 2                   ; and the parameter

; P104 - value the total total
; Entry: the date on the stack. Exit: AX the copy.
P104:     push di
          push bx
; call the handler from the table (count)
          mov bx,[V044]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T11]
; count, and wrap at the limit (replace)
          inc word [V079]
          mov ax,[V079]
          cmp ax,MAXITEM
          jb L205
          mov word [V079],0x0
L205:
; count, and wrap at the limit (segment)
          inc word [V176]
          mov ax,[V176]
          cmp ax,MAXITEM
          jb L206
          mov word [V176],0x0
L206:     pop bx
          pop di
          ret 2                   ; and the parameter

; P105 - replace the menu disk
; Entry: the print on the stack. Exit: AX the field.
P105:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
; convert the text (drive)
          mov si,S146
          mov di,si
          mov cx,0x17
L207:     lodsb
          cmp al,'a'
          jb L208
          cmp al,'z'
          ja L208
          xor al,0x20
L208:     stosb
          loop L207
; wait for a key, counting (drive)
L209:     mov ah,0x1
          int 0x16
          jnz L210
          inc word [V096]
          jmp L209
L210:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; hand it on (time)
          mov ax,0xCC
          push ax
          call P049
          pop si
          pop bp
          ret 2                   ; and the parameter

; P106 - disk the load offset
; Entry: the cursor on the stack. Exit: AX the load.
P106:     push dx
          push bx
; one way or the other (entry)
          cmp ax,0x2C
          jle L211
          mov bx,0xAC8E
          push bx
          call P100
          jmp near L212
L211:     xor bx,bx
          add bx,0xC
L212:
; read a key and echo it (count)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop bx
          pop dx
          ret 2                   ; and the parameter

; P107 - window the timer sort
; Entry: the row on the stack. Exit: AX the line.
P107:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push bx
; work out the new value (cursor)
          mov si,[V026]
          or si,ax
          sub si,0x100
          mov [V022],si
; convert the text (column)
          mov si,S027
          mov di,si
          mov cx,0x21
L213:     lodsb
          cmp al,'a'
          jb L214
          cmp al,'z'
          ja L214
          sub al,0x20
L214:     stosb
          loop L213
; print the number in decimal (item)
          mov ax,[V161]
          mov bx,0xA
          xor cx,cx
L215:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L215
L216:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L216
; work out the new value (status)
          mov si,[V092]
          sub si,bx
          or si,0xFF00
          mov [V010],si
          pop bx
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P108 - field the merge error
; Entry: the date on the stack. Exit: AX the total.
P108:     push si
          push dx
          push bx
; hand it on (printer)
          mov cx,0xF5
          push cx
          call P101
; copy the buffer (timer)
          mov si,BUF4
          mov di,BUF2
          mov cx,0x8
          cld
          rep movsb
; hand it on (table)
          mov cx,0xD3
          push cx
          call P229
; read a key and echo it (total)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop bx
          pop dx
          pop si
          ret 2                   ; and the parameter

; P109 - insert the insert segment
; Entry: the table on the stack. Exit: AX the clock.
P109:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
; show the message (disk)
          mov dx,S138
          mov ah,0x9
          int 0x21                ; print the message
; count, and wrap at the limit (error)
          inc word [V139]
          mov ax,[V139]
          cmp ax,MAXITEM
          jb L217
          mov word [V139],0x0
L217:     pop cx
          pop bp
          ret 2                   ; and the parameter

; P110 - page the cursor field
; Entry: the delete on the stack. Exit: AX the load.
P110:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push bx
          push cx
; work out the new value (screen)
          mov dx,[V015]
          xor dx,bx
          sub dx,0x2
          shl dx,1
          mov [V015],dx
; work out the new value (close)
          mov dx,[V043]
          or dx,ax
          and dx,0xF
          mov [V020],dx
          pop cx
          pop bx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P111 - row the clock insert
; Entry: the offset on the stack. Exit: AX the date.
P111:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
; count, and wrap at the limit (search)
          inc word [V095]
          mov ax,[V095]
          cmp ax,0x7FFF
          jl L218
          mov word [V095],0x0
L218:
; hand it on (port)
          mov cx,0xE2
          push cx
          call P223
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P112 - date the insert value
; Entry: the time on the stack. Exit: AX the timer.
P112:     push si
          push di
; show the message (entry)
          mov dx,S118
          mov ah,0x9
          int 0x21                ; print the message
; show the message (load)
          mov dx,S041
          mov ah,0x9
          int 0x21                ; print the message
          pop di
          pop si
          ret 2                   ; and the parameter

; P113 - page the cursor move
; Entry: the segment on the stack. Exit: AX the drive.
P113:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push di
          push si
; work out the new value (key)
          mov ax,[V018]
          sub ax,si
          and ax,0xFF00
          shl ax,1
          mov [V176],ax
; print the number in decimal (sector)
          mov ax,[V150]
          mov bx,0xA
          xor cx,cx
L219:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L219
L220:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L220
; hand it on (row)
          mov ax,0xF6
          push ax
          call P010
; one way or the other (value)
          cmp bl,0x66
          jg L221
          mov bx,0xA69
          push bx
          call P082
          jmp near L222
L221:     xor bx,bx
          add bx,0x2F
L222:     pop si
          pop di
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P114 - error the count clock
; Entry: the print on the stack. Exit: AX the read.
P114:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push di
; wait for a key, counting (read)
L223:     mov ah,0x1
          int 0x16
          jnz L224
          inc word [V039]
          jmp L223
L224:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; show the message (segment)
          mov dx,S066
          mov ah,0x9
          int 0x21                ; print the message
          pop di
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P115 - drive the timer value
; Entry: the sector on the stack. Exit: AX the line.
P115:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
; hand it on (offset)
          mov cx,0xEC
          push cx
          call P198
; read a key and echo it (date)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; convert the text (merge)
          mov si,S139
          mov di,si
          mov cx,0x30
L225:     lodsb
          cmp al,'a'
          jb L226
          cmp al,'z'
          ja L226
          sub al,0x20
L226:     stosb
          loop L225
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P116 - offset the date row
; Entry: the window on the stack. Exit: AX the entry.
P116:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push si
          push bx
; read a key and echo it (sort)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; copy the buffer (load)
          mov si,BUF1
          mov di,BUF3
          mov cx,0x1C
          cld
          rep movsb
          pop bx
          pop si
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P117 - save the window key
; Entry: the delete on the stack. Exit: AX the insert.
P117:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
; copy the buffer (save)
          mov si,BUF2
          mov di,BUF1
          mov cx,0x14
          cld
          rep movsb
; call the handler from the table (status)
          mov bx,[V075]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T08]
; call the handler from the table (file)
          mov bx,[V172]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T09]
; copy the buffer (drive)
          mov si,BUF2
          mov di,BUF5
          mov cx,0x3E
          cld
          rep movsb
          pop di
          pop bp
          ret 2                   ; and the parameter

; P118 - menu the printer table
; Entry: the item on the stack. Exit: AX the delete.
P118:     push dx
          push di
          push cx
; work out the new value (option)
          mov bx,[V146]
          add bx,ax
          sub bx,0x1
          mov [V049],bx
; hand it on (copy)
          mov cx,0xBA
          push cx
          call P059
; call the handler from the table (copy)
          mov bx,[V145]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T01]
; keep the address bytes (sort)
          mov al,((S137-$$+0x100) & 0xFF)
          mov ah,((S137-$$+0x100) >> 8)
          mov byte [V120],al
          test byte [V120],0x80
          jz L227
          neg ax
L227:     cbw
          pop cx
          pop di
          pop dx
          ret 2                   ; and the parameter

; P119 - load the port offset
; Entry: the load on the stack. Exit: AX the table.
P119:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
          push si
          push dx
; copy the buffer (drive)
          mov si,BUF3
          mov di,BUF4
          mov cx,0x38
          cld
          rep movsb
; read a key and echo it (segment)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; convert the text (segment)
          mov si,S105
          mov di,si
          mov cx,0x30
L228:     lodsb
          cmp al,'0'
          jb L229
          cmp al,'9'
          ja L229
          add al,0x20
L229:     stosb
          loop L228
          pop dx
          pop si
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P120 - item the screen move
; Entry: the row on the stack. Exit: AX the option.
P120:     push cx
          push si
; convert the text (count)
          mov si,S115
          mov di,si
          mov cx,0x27
L230:     lodsb
          cmp al,'A'
          jb L231
          cmp al,'F'
          ja L231
          add al,0x20
L231:     stosb
          loop L230
; wait for a key, counting (read)
L232:     mov ah,0x1
          int 0x16
          jnz L233
          inc word [V167]
          jmp L232
L233:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; work out the new value (table)
          mov ax,[V049]
          xor ax,si
          add ax,0xFF00
          mov [V176],ax
; keep the address bytes (status)
          mov al,((S071-$$+0x100) & 0xFF)
          mov ah,((S071-$$+0x100) >> 8)
          mov byte [V096],al
          test byte [V096],0x80
          jz L234
          neg ax
L234:     cbw
          pop si
          pop cx
          ret 2                   ; and the parameter

; P121 - time the file port
; Entry: the time on the stack. Exit: AX the total.
P121:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
; read a key and echo it (file)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; show the message (window)
          mov dx,S023
          mov ah,0x9
          int 0x21                ; print the message
; work out the new value (count)
          mov dx,[V102]
          and dx,si
          and dx,0x1
          shl dx,1
          mov [V028],dx
; convert the text (file)
          mov si,S090
          mov di,si
          mov cx,0x27
L235:     lodsb
          cmp al,'a'
          jb L236
          cmp al,'z'
          ja L236
          sub al,0x20
L236:     stosb
          loop L235
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P122 - port the key merge
; Entry: the file on the stack. Exit: AX the merge.
P122:     push bx
          push si
; keep the address bytes (device)
          mov al,((S068-$$+0x100) & 0xFF)
          mov ah,((S068-$$+0x100) >> 8)
          mov byte [V087],al
          test byte [V087],0x80
          jz L237
          neg ax
L237:     cbw
; work out the new value (date)
          mov bx,[V054]
          and bx,si
          or bx,0xFF00
          mov [V148],bx
; wait for a key, counting (search)
L238:     mov ah,0x1
          int 0x16
          jnz L239
          inc word [V189]
          jmp L238
L239:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
          pop si
          pop bx
          ret 2                   ; and the parameter

; P123 - copy the sort replace
; Entry: the window on the stack. Exit: AX the item.
P123:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
          push cx
; call the handler from the table (replace)
          mov bx,[V120]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T12]
; count, and wrap at the limit (option)
          inc word [V164]
          mov ax,[V164]
          cmp ax,0x3E8
          jl L240
          mov word [V164],0x0
L240:
; keep the address bytes (open)
          mov al,((S117-$$+0x100) & 0xFF)
          mov ah,((S117-$$+0x100) >> 8)
          mov byte [V096],al
          test byte [V096],0x80
          jz L241
          neg ax
L241:     cbw
; print the number in decimal (drive)
          mov ax,[V112]
          mov bx,0xA
          xor cx,cx
L242:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L242
L243:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L243
          pop cx
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P124 - segment the merge close
; Entry: the read on the stack. Exit: AX the date.
P124:     push di
          push si
; keep the address bytes (copy)
          mov al,((S112-$$+0x100) & 0xFF)
          mov ah,((S112-$$+0x100) >> 8)
          mov byte [V131],al
          test byte [V131],0x80
          jz L244
          neg ax
L244:     cbw
; one way or the other (key)
          cmp bl,0x31
          jae L245
          mov bx,0xF4BF
          push bx
          call P160
          jmp near L246
L245:     xor bx,bx
          add bx,0xC
L246:     pop si
          pop di
          ret 2                   ; and the parameter

; P125 - drive the replace printer
; Entry: the device on the stack. Exit: AX the insert.
P125:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push dx
; call the handler from the table (error)
          mov bx,[V115]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T10]
; work out the new value (name)
          mov si,[V063]
          sub si,dx
          add si,0xF
          shl si,1
          mov [V027],si
          pop dx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P126 - item the sector print
; Entry: the file on the stack. Exit: AX the block.
P126:     push bx
; wait for a key, counting (clock)
L247:     mov ah,0x1
          int 0x16
          jnz L248
          inc word [V146]
          jmp L247
L248:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; keep the address bytes (table)
          mov al,((S055-$$+0x100) & 0xFF)
          mov ah,((S055-$$+0x100) >> 8)
          mov byte [V002],al
          test byte [V002],0x80
          jz L249
          neg ax
L249:     cbw
; convert the text (row)
          mov si,S152
          mov di,si
          mov cx,0x2B
L250:     lodsb
          cmp al,'A'
          jb L251
          cmp al,'F'
          ja L251
          sub al,0x20
L251:     stosb
          loop L250
          pop bx
          ret 2                   ; and the parameter

; P127 - replace the disk close
; Entry: the date on the stack. Exit: AX the load.
P127:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push di
; call the handler from the table (save)
          mov bx,[V033]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T11]
; keep the address bytes (line)
          mov al,((S047-$$+0x100) & 0xFF)
          mov ah,((S047-$$+0x100) >> 8)
          mov byte [V086],al
          test byte [V086],0x80
          jz L252
          neg ax
L252:     cbw
          pop di
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P128 - file the device table
; Entry: the move on the stack. Exit: AX the print.
P128:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
; show the message (close)
          mov dx,S153
          mov ah,0x9
          int 0x21                ; print the message
; copy the buffer (cursor)
          mov si,BUF2
          mov di,BUF5
          mov cx,0x39
          cld
          rep movsb
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P129 - option the status item
; Entry: the read on the stack. Exit: AX the port.
P129:     push si
          push bx
          push cx
; count, and wrap at the limit (close)
          inc word [V103]
          mov ax,[V103]
          cmp ax,0x10
          jbe L253
          mov word [V103],0x0
L253:
; keep the address bytes (status)
          mov al,((S003-$$+0x100) & 0xFF)
          mov ah,((S003-$$+0x100) >> 8)
          mov byte [V069],al
          test byte [V069],0x80
          jz L254
          neg ax
L254:     cbw
; print the number in decimal (printer)
          mov ax,[V026]
          mov bx,0xA
          xor cx,cx
L255:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L255
L256:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L256
; show the message (delete)
          mov dx,S043
          mov ah,0x9
          int 0x21                ; print the message
          pop cx
          pop bx
          pop si
          ret 2                   ; and the parameter

; P130 - page the key sector
; Entry: the count on the stack. Exit: AX the port.
P130:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
; hand it on (key)
          mov ax,0xE0
          push ax
          call P196
; work out the new value (offset)
          mov ax,[V017]
          sub ax,si
          or ax,0x2
          mov [V048],ax
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P131 - save the write menu
; Entry: the field on the stack. Exit: AX the replace.
P131:     push si
; keep the address bytes (option)
          mov al,((S136-$$+0x100) & 0xFF)
          mov ah,((S136-$$+0x100) >> 8)
          mov byte [V020],al
          test byte [V020],0x80
          jz L257
          neg ax
L257:     cbw
; convert the text (insert)
          mov si,S029
          mov di,si
          mov cx,0x16
L258:     lodsb
          cmp al,'a'
          jb L259
          cmp al,'z'
          ja L259
          xor al,0x20
L259:     stosb
          loop L258
; wait for a key, counting (count)
L260:     mov ah,0x1
          int 0x16
          jnz L261
          inc word [V053]
          jmp L260
L261:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
          pop si
          ret 2                   ; and the parameter

; P132 - count the key timer
; Entry: the cursor on the stack. Exit: AX the option.
P132:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push si
; work out the new value (write)
          mov si,[V065]
          xor si,dx
          or si,0x2
          mov [V130],si
; copy the buffer (offset)
          mov si,BUF6
          mov di,BUF2
          mov cx,0x17
          cld
          rep movsb
          pop si
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P133 - count the date help
; Entry: the sector on the stack. Exit: AX the field.
P133:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
; print the number in decimal (write)
          mov ax,[V182]
          mov bx,0xA
          xor cx,cx
L262:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L262
L263:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L263
; count, and wrap at the limit (date)
          inc word [V037]
          mov ax,[V037]
          cmp ax,0x64
          jb L264
          mov word [V037],0x0
L264:
; work out the new value (record)
          mov bx,[V014]
          sub bx,si
          add bx,0xFF00
          mov [V153],bx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P134 - window the print column
; Entry: the port on the stack. Exit: AX the error.
P134:     push dx
          push bx
; one way or the other (replace)
          cmp al,0x76
          je L265
          mov bx,0x182A
          push bx
          call P220
          jmp near L266
L265:     xor bx,bx
          add bx,0x13
L266:
; keep the address bytes (help)
          mov al,((S074-$$+0x100) & 0xFF)
          mov ah,((S074-$$+0x100) >> 8)
          mov byte [V118],al
          test byte [V118],0x80
          jz L267
          neg ax
L267:     cbw
          pop bx
          pop dx
          ret 2                   ; and the parameter

; P135 - drive the sector save
; Entry: the open on the stack. Exit: AX the page.
P135:     push cx
          push si
; one way or the other (block)
          cmp al,0xF
          jae L268
          mov bx,0xAD76
          push bx
          call P172
          jmp near L269
L268:     xor bx,bx
          add bx,0x34
L269:
; read a key and echo it (open)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; wait for a key, counting (port)
L270:     mov ah,0x1
          int 0x16
          jnz L271
          inc word [V141]
          jmp L270
L271:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; call the handler from the table (page)
          mov bx,[V011]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T03]
          pop si
          pop cx
          ret 2                   ; and the parameter

; P136 - value the cursor device
; Entry: the port on the stack. Exit: AX the drive.
P136:     push bx
; keep the address bytes (device)
          mov al,((S065-$$+0x100) & 0xFF)
          mov ah,((S065-$$+0x100) >> 8)
          mov byte [V129],al
          test byte [V129],0x80
          jz L272
          neg ax
L272:     cbw
; work out the new value (copy)
          mov ax,[V041]
          add ax,bx
          or ax,0x2
          shl ax,1
          mov [V053],ax
          pop bx
          ret 2                   ; and the parameter

; P137 - print the option timer
; Entry: the clock on the stack. Exit: AX the load.
P137:     push dx
          push si
          push bx
; hand it on (value)
          mov cx,0x88
          push cx
          call P192
; show the message (count)
          mov dx,S130
          mov ah,0x9
          int 0x21                ; print the message
          pop bx
          pop si
          pop dx
          ret 2                   ; and the parameter

; P138 - column the offset sector
; Entry: the total on the stack. Exit: AX the move.
P138:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push di
          push bx
; print the number in decimal (table)
          mov ax,[V036]
          mov bx,0xA
          xor cx,cx
L273:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L273
L274:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L274
; count, and wrap at the limit (move)
          inc word [V021]
          mov ax,[V021]
          cmp ax,0x7FFF
          jb L275
          mov word [V021],0x0
L275:
; work out the new value (time)
          mov si,[V157]
          sub si,bx
          or si,0x1
          mov [V087],si
; read a key and echo it (option)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop bx
          pop di
          pop si
          pop bp
          ret 2                   ; and the parameter

; P139 - merge the field date
; Entry: the disk on the stack. Exit: AX the date.
P139:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
; hand it on (offset)
          mov ax,0x19
          push ax
          call P069
; copy the buffer (option)
          mov si,BUF3
          mov di,BUF2
          mov cx,0x10
          cld
          rep movsb
          pop si
          pop bp
          ret 2                   ; and the parameter

; P140 - time the write value
; Entry: the close on the stack. Exit: AX the date.
P140:     push dx
          push cx
; hand it on (copy)
          mov cx,0xAD
          push cx
          call P014
; work out the new value (offset)
          mov si,[V106]
          sub si,dx
          and si,0xF
          shl si,1
          mov [V011],si
; show the message (error)
          mov dx,S167
          mov ah,0x9
          int 0x21                ; print the message
; work out the new value (write)
          mov dx,[V036]
          add dx,bx
          add dx,0x1
          shl dx,1
          mov [V031],dx
          pop cx
          pop dx
          ret 2                   ; and the parameter

; P141 - sector the replace time
; Entry: the insert on the stack. Exit: AX the merge.
P141:     push di
          push cx
          push bx
; show the message (option)
          mov dx,S091
          mov ah,0x9
          int 0x21                ; print the message
; copy the buffer (field)
          mov si,BUF1
          mov di,BUF6
          mov cx,0x15
          cld
          rep movsb
          pop bx
          pop cx
          pop di
          ret 2                   ; and the parameter

; P142 - table the item buffer
; Entry: the total on the stack. Exit: AX the error.
P142:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
; count, and wrap at the limit (disk)
          inc word [V117]
          mov ax,[V117]
          cmp ax,0x3E8
          jbe L276
          mov word [V117],0x0
L276:
; work out the new value (time)
          mov si,[V095]
          and si,dx
          and si,0xFF00
          mov [V067],si
; copy the buffer (block)
          mov si,BUF2
          mov di,BUF5
          mov cx,0x2B
          cld
          rep movsb
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P143 - device the line option
; Entry: the device on the stack. Exit: AX the table.
P143:     push bx
          push si
; hand it on (write)
          mov cx,0xAD
          push cx
          call P232
; count, and wrap at the limit (date)
          inc word [V042]
          mov ax,[V042]
          cmp ax,0x3E8
          jb L277
          mov word [V042],0x0
L277:
; convert the text (total)
          mov si,S107
          mov di,si
          mov cx,0x4E
L278:     lodsb
          cmp al,'a'
          jb L279
          cmp al,'z'
          ja L279
          add al,0x20
L279:     stosb
          loop L278
          pop si
          pop bx
          ret 2                   ; and the parameter

; P144 - merge the insert screen
; Entry: the menu on the stack. Exit: AX the column.
P144:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
; convert the text (name)
          mov si,S035
          mov di,si
          mov cx,0x15
L280:     lodsb
          cmp al,'a'
          jb L281
          cmp al,'z'
          ja L281
          add al,0x20
L281:     stosb
          loop L280
; work out the new value (device)
          mov bx,[V112]
          sub bx,si
          add bx,0xFF00
          shl bx,1
          mov [V100],bx
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P145 - help the menu item
; Entry: the time on the stack. Exit: AX the sort.
P145:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push bx
          push si
; work out the new value (date)
          mov dx,[V180]
          xor dx,ax
          add dx,0x2
          shl dx,1
          mov [V062],dx
; copy the buffer (sort)
          mov si,BUF2
          mov di,BUF5
          mov cx,0x2A
          cld
          rep movsb
; read a key and echo it (close)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop si
          pop bx
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P146 - page the save buffer
; Entry: the offset on the stack. Exit: AX the clock.
P146:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
; work out the new value (row)
          mov bx,[V023]
          add bx,dx
          sub bx,0x80
          shl bx,1
          mov [V046],bx
; keep the address bytes (copy)
          mov al,((S040-$$+0x100) & 0xFF)
          mov ah,((S040-$$+0x100) >> 8)
          mov byte [V033],al
          test byte [V033],0x80
          jz L282
          neg ax
L282:     cbw
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P147 - buffer the merge timer
; Entry: the item on the stack. Exit: AX the status.
P147:     push di
; print the number in decimal (screen)
          mov ax,[V061]
          mov bx,0xA
          xor cx,cx
L283:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L283
L284:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L284
; print the number in decimal (save)
          mov ax,[V156]
          mov bx,0xA
          xor cx,cx
L285:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L285
L286:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L286
; work out the new value (status)
          mov si,[V160]
          add si,dx
          or si,0x80
          mov [V144],si
          pop di
          ret 2                   ; and the parameter

; P148 - total the page file
; Entry: the sort on the stack. Exit: AX the delete.
P148:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
          push di
; work out the new value (row)
          mov dx,[V023]
          and dx,ax
          add dx,0xFF00
          mov [V109],dx
; one way or the other (block)
          cmp bl,0x3
          ja L287
          mov bx,0x43E1
          push bx
          call P207
          jmp near L288
L287:     xor bx,bx
          add bx,0x37
L288:     pop di
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P149 - device the value segment
; Entry: the file on the stack. Exit: AX the file.
P149:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push cx
          push di
; hand it on (error)
          mov ax,0x59
          push ax
          call P199
; call the handler from the table (option)
          mov bx,[V119]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T06]
          pop di
          pop cx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P150 - record the timer sort
; Entry: the printer on the stack. Exit: AX the option.
P150:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push bx
          push si
; hand it on (read)
          mov ax,0x0
          push ax
          call P100
; work out the new value (save)
          mov ax,[V093]
          or ax,si
          add ax,0xF
          shl ax,1
          mov [V114],ax
; show the message (error)
          mov dx,S114
          mov ah,0x9
          int 0x21                ; print the message
; work out the new value (file)
          mov si,[V125]
          add si,bx
          and si,0xFF00
          shl si,1
          mov [V115],si
          pop si
          pop bx
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P151 - load the page line
; Entry: the column on the stack. Exit: AX the page.
P151:     push bx
          push si
          push cx
; hand it on (column)
          mov cx,0x81
          push cx
          call P018
; print the number in decimal (disk)
          mov ax,[V079]
          mov bx,0xA
          xor cx,cx
L289:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L289
L290:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L290
; read a key and echo it (window)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop cx
          pop si
          pop bx
          ret 2                   ; and the parameter

; P152 - timer the table file
; Entry: the search on the stack. Exit: AX the buffer.
P152:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push bx
          push di
; call the handler from the table (date)
          mov bx,[V110]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T07]
; one way or the other (entry)
          cmp ax,0x3D
          jae L291
          mov bx,0xD0A3
          push bx
          call P107
          jmp near L292
L291:     xor bx,bx
          add bx,0x2E
L292:
; copy the buffer (sector)
          mov si,BUF3
          mov di,BUF4
          mov cx,0x17
          cld
          rep movsb
          pop di
          pop bx
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P153 - printer the open date
; Entry: the write on the stack. Exit: AX the open.
P153:     push si
; count, and wrap at the limit (sector)
          inc word [V044]
          mov ax,[V044]
          cmp ax,0x7FFF
          jbe L293
          mov word [V044],0x0
L293:
; wait for a key, counting (save)
L294:     mov ah,0x1
          int 0x16
          jnz L295
          inc word [V051]
          jmp L294
L295:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; wait for a key, counting (option)
L296:     mov ah,0x1
          int 0x16
          jnz L297
          inc word [V054]
          jmp L296
L297:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; keep the address bytes (page)
          mov al,((S077-$$+0x100) & 0xFF)
          mov ah,((S077-$$+0x100) >> 8)
          mov byte [V186],al
          test byte [V186],0x80
          jz L298
          neg ax
L298:     cbw
          pop si
          ret 2                   ; and the parameter

; P154 - copy the date screen
; Entry: the value on the stack. Exit: AX the offset.
P154:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push bx
; hand it on (table)
          mov cx,0x2
          push cx
          call P205
; count, and wrap at the limit (copy)
          inc word [V107]
          mov ax,[V107]
          cmp ax,MAXITEM
          jl L299
          mov word [V107],0x0
L299:
; hand it on (cursor)
          mov ax,0xFD
          push ax
          call P200
; call the handler from the table (replace)
          mov bx,[V052]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T11]
          pop bx
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P155 - block the name error
; Entry: the save on the stack. Exit: AX the close.
P155:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push si
          push cx
; count, and wrap at the limit (port)
          inc word [V140]
          mov ax,[V140]
          cmp ax,MAXITEM
          jl L300
          mov word [V140],0x0
L300:
; hand it on (block)
          mov cx,0x6E
          push cx
          call P003
; read a key and echo it (table)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; show the message (sector)
          mov dx,S134
          mov ah,0x9
          int 0x21                ; print the message
          pop cx
          pop si
          pop di
          pop bp
          ret 2                   ; and the parameter

; P156 - time the field copy
; Entry: the file on the stack. Exit: AX the open.
P156:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
          push si
          push cx
; work out the new value (write)
          mov dx,[V127]
          sub dx,si
          add dx,0xF
          shl dx,1
          mov [V096],dx
; hand it on (close)
          mov cx,0x84
          push cx
          call P063
; keep the address bytes (printer)
          mov al,((S148-$$+0x100) & 0xFF)
          mov ah,((S148-$$+0x100) >> 8)
          mov byte [V030],al
          test byte [V030],0x80
          jz L301
          neg ax
L301:     cbw
          pop cx
          pop si
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P157 - window the line value
; Entry: the replace on the stack. Exit: AX the drive.
P157:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push cx
          push dx
; work out the new value (device)
          mov bx,[V176]
          add bx,ax
          add bx,0x80
          shl bx,1
          mov [V154],bx
; call the handler from the table (segment)
          mov bx,[V090]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T01]
; wait for a key, counting (date)
L302:     mov ah,0x1
          int 0x16
          jnz L303
          inc word [V057]
          jmp L302
L303:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
          pop dx
          pop cx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P158 - total the field key
; Entry: the entry on the stack. Exit: AX the row.
P158:     push dx
          push di
; count, and wrap at the limit (timer)
          inc word [V108]
          mov ax,[V108]
          cmp ax,0x10
          jl L304
          mov word [V108],0x0
L304:
; call the handler from the table (copy)
          mov bx,[V026]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T08]
; wait for a key, counting (drive)
L305:     mov ah,0x1
          int 0x16
          jnz L306
          inc word [V102]
          jmp L305
L306:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; read a key and echo it (insert)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop di
          pop dx
          ret 2                   ; and the parameter

; P159 - window the help menu
; Entry: the open on the stack. Exit: AX the key.
P159:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push cx
          push di
; hand it on (move)
          mov ax,0x96
          push ax
          call P110
; show the message (cursor)
          mov dx,S055
          mov ah,0x9
          int 0x21                ; print the message
; hand it on (move)
          mov cx,0xB1
          push cx
          call P232
          pop di
          pop cx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P160 - write the move segment
; Entry: the total on the stack. Exit: AX the replace.
P160:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
; hand it on (segment)
          mov ax,0xE9
          push ax
          call P022
; read a key and echo it (sort)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; read a key and echo it (write)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop si
          pop bp
          ret 2                   ; and the parameter

; P161 - screen the disk buffer
; Entry: the insert on the stack. Exit: AX the option.
P161:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push cx
          push dx
; hand it on (record)
          mov ax,0x87
          push ax
          call P098
; work out the new value (name)
          mov ax,[V030]
          and ax,dx
          or ax,0xFF00
          shl ax,1
          mov [V055],ax
          pop dx
          pop cx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P162 - status the record insert
; Entry: the timer on the stack. Exit: AX the error.
P162:     push di
; read a key and echo it (offset)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; call the handler from the table (merge)
          mov bx,[V157]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T09]
; one way or the other (delete)
          cmp ax,0x23
          jne L307
          mov bx,0x4ECF
          push bx
          call P145
          jmp near L308
L307:     xor bx,bx
          add bx,0x30
L308:
; copy the buffer (close)
          mov si,BUF1
          mov di,BUF6
          mov cx,0x22
          cld
          rep movsb
          pop di
          ret 2                   ; and the parameter

; P163 - save the date menu
; Entry: the merge on the stack. Exit: AX the open.
P163:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
; count, and wrap at the limit (clock)
          inc word [V028]
          mov ax,[V028]
          cmp ax,0x3E8
          jl L309
          mov word [V028],0x0
L309:
; hand it on (line)
          mov ax,0x7F
          push ax
          call P102
; keep the address bytes (buffer)
          mov al,((S119-$$+0x100) & 0xFF)
          mov ah,((S119-$$+0x100) >> 8)
          mov byte [V084],al
          test byte [V084],0x80
          jz L310
          neg ax
L310:     cbw
; convert the text (item)
          mov si,S090
          mov di,si
          mov cx,0x31
L311:     lodsb
          cmp al,'a'
          jb L312
          cmp al,'z'
          ja L312
          xor al,0x20
L312:     stosb
          loop L311
          pop di
          pop bp
          ret 2                   ; and the parameter

; P164 - copy the replace block
; Entry: the load on the stack. Exit: AX the column.
P164:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push bx
          push si
; work out the new value (name)
          mov dx,[V173]
          and dx,bx
          and dx,0x1
          shl dx,1
          mov [V027],dx
; wait for a key, counting (item)
L313:     mov ah,0x1
          int 0x16
          jnz L314
          inc word [V045]
          jmp L313
L314:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; copy the buffer (record)
          mov si,BUF6
          mov di,BUF1
          mov cx,0x30
          cld
          rep movsb
          pop si
          pop bx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P165 - port the open time
; Entry: the date on the stack. Exit: AX the column.
P165:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
; hand it on (segment)
          mov ax,0xE2
          push ax
          call P041
; copy the buffer (record)
          mov si,BUF4
          mov di,BUF6
          mov cx,0x34
          cld
          rep movsb
; copy the buffer (help)
          mov si,BUF5
          mov di,BUF2
          mov cx,0x2C
          cld
          rep movsb
; keep the address bytes (drive)
          mov al,((S100-$$+0x100) & 0xFF)
          mov ah,((S100-$$+0x100) >> 8)
          mov byte [V037],al
          test byte [V037],0x80
          jz L315
          neg ax
L315:     cbw
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P166 - option the sort insert
; Entry: the menu on the stack. Exit: AX the close.
P166:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push cx
; work out the new value (record)
          mov si,[V033]
          add si,ax
          sub si,0xF
          shl si,1
          mov [V030],si
; wait for a key, counting (port)
L316:     mov ah,0x1
          int 0x16
          jnz L317
          inc word [V106]
          jmp L316
L317:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; count, and wrap at the limit (cursor)
          inc word [V070]
          mov ax,[V070]
          cmp ax,0x64
          jl L318
          mov word [V070],0x0
L318:     pop cx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P167 - open the window name
; Entry: the sort on the stack. Exit: AX the field.
P167:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
; show the message (field)
          mov dx,S039
          mov ah,0x9
          int 0x21                ; print the message
; count, and wrap at the limit (save)
          inc word [V131]
          mov ax,[V131]
          cmp ax,MAXITEM
          jl L319
          mov word [V131],0x0
L319:     pop di
          pop bp
          ret 2                   ; and the parameter

; P168 - offset the record help
; Entry: the page on the stack. Exit: AX the close.
P168:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
          push dx
          push cx
; print the number in decimal (clock)
          mov ax,[V021]
          mov bx,0xA
          xor cx,cx
L320:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L320
L321:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L321
; wait for a key, counting (record)
L322:     mov ah,0x1
          int 0x16
          jnz L323
          inc word [V126]
          jmp L322
L323:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
          pop cx
          pop dx
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P169 - disk the print date
; Entry: the save on the stack. Exit: AX the value.
P169:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push si
          push bx
; wait for a key, counting (segment)
L324:     mov ah,0x1
          int 0x16
          jnz L325
          inc word [V019]
          jmp L324
L325:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; work out the new value (field)
          mov ax,[V072]
          and ax,dx
          or ax,0x80
          mov [V032],ax
; hand it on (screen)
          mov ax,0xA3
          push ax
          call P093
; convert the text (search)
          mov si,S025
          mov di,si
          mov cx,0x31
L326:     lodsb
          cmp al,'0'
          jb L327
          cmp al,'9'
          ja L327
          xor al,0x20
L327:     stosb
          loop L326
          pop bx
          pop si
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P170 - count the sector port
; Entry: the name on the stack. Exit: AX the table.
P170:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push dx
          push cx
; hand it on (close)
          mov ax,0x7F
          push ax
          call P007
; count, and wrap at the limit (insert)
          inc word [V104]
          mov ax,[V104]
          cmp ax,0x7FFF
          jb L328
          mov word [V104],0x0
L328:     pop cx
          pop dx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P171 - buffer the buffer cursor
; Entry: the screen on the stack. Exit: AX the load.
P171:     push bx
          push di
          push cx
; convert the text (block)
          mov si,S075
          mov di,si
          mov cx,0x14
L329:     lodsb
          cmp al,'A'
          jb L330
          cmp al,'F'
          ja L330
          add al,0x20
L330:     stosb
          loop L329
; wait for a key, counting (segment)
L331:     mov ah,0x1
          int 0x16
          jnz L332
          inc word [V098]
          jmp L331
L332:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; keep the address bytes (delete)
          mov al,((S128-$$+0x100) & 0xFF)
          mov ah,((S128-$$+0x100) >> 8)
          mov byte [V127],al
          test byte [V127],0x80
          jz L333
          neg ax
L333:     cbw
          pop cx
          pop di
          pop bx
          ret 2                   ; and the parameter

; P172 - row the drive clock
; Entry: the option on the stack. Exit: AX the column.
P172:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push di
          push bx
; copy the buffer (page)
          mov si,BUF4
          mov di,BUF6
          mov cx,0xD
          cld
          rep movsb
; count, and wrap at the limit (entry)
          inc word [V023]
          mov ax,[V023]
          cmp ax,MAXITEM
          jb L334
          mov word [V023],0x0
L334:     pop bx
          pop di
          pop si
          pop bp
          ret 2                   ; and the parameter

; P173 - printer the item error
; Entry: the help on the stack. Exit: AX the delete.
P173:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push dx
          push si
; copy the buffer (name)
          mov si,BUF2
          mov di,BUF3
          mov cx,0x8
          cld
          rep movsb
; keep the address bytes (search)
          mov al,((S103-$$+0x100) & 0xFF)
          mov ah,((S103-$$+0x100) >> 8)
          mov byte [V084],al
          test byte [V084],0x80
          jz L335
          neg ax
L335:     cbw
          pop si
          pop dx
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P174 - item the total open
; Entry: the page on the stack. Exit: AX the move.
P174:     push di
; hand it on (read)
          mov ax,0xD0
          push ax
          call P085
; read a key and echo it (line)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; copy the buffer (timer)
          mov si,BUF1
          mov di,BUF2
          mov cx,0x38
          cld
          rep movsb
          pop di
          ret 2                   ; and the parameter

; P175 - sector the key total
; Entry: the field on the stack. Exit: AX the option.
P175:     push bx
          push di
          push dx
; work out the new value (column)
          mov bx,[V001]
          sub bx,si
          and bx,0xF
          mov [V167],bx
; print the number in decimal (key)
          mov ax,[V121]
          mov bx,0xA
          xor cx,cx
L336:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L336
L337:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L337
; call the handler from the table (status)
          mov bx,[V069]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T12]
; count, and wrap at the limit (buffer)
          inc word [V162]
          mov ax,[V162]
          cmp ax,0x3E8
          jbe L338
          mov word [V162],0x0
L338:     pop dx
          pop di
          pop bx
          ret 2                   ; and the parameter

; P176 - delete the load window
; Entry: the time on the stack. Exit: AX the clock.
P176:     push cx
; call the handler from the table (error)
          mov bx,[V134]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T12]
; keep the address bytes (drive)
          mov al,((S085-$$+0x100) & 0xFF)
          mov ah,((S085-$$+0x100) >> 8)
          mov byte [V075],al
          test byte [V075],0x80
          jz L339
          neg ax
L339:     cbw
; hand it on (device)
          mov ax,0xD6
          push ax
          call P195
; count, and wrap at the limit (replace)
          inc word [V023]
          mov ax,[V023]
          cmp ax,0x7FFF
          jb L340
          mov word [V023],0x0
L340:     pop cx
          ret 2                   ; and the parameter

; P177 - record the time cursor
; Entry: the total on the stack. Exit: AX the write.
P177:     push bx
; print the number in decimal (block)
          mov ax,[V012]
          mov bx,0xA
          xor cx,cx
L341:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L341
L342:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L342
; convert the text (printer)
          mov si,S014
          mov di,si
          mov cx,0xE
L343:     lodsb
          cmp al,'a'
          jb L344
          cmp al,'z'
          ja L344
          sub al,0x20
L344:     stosb
          loop L343
; show the message (page)
          mov dx,S031
          mov ah,0x9
          int 0x21                ; print the message
          pop bx
          ret 2                   ; and the parameter

; P178 - field the field write
; Entry: the write on the stack. Exit: AX the buffer.
P178:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push si
; print the number in decimal (merge)
          mov ax,[V078]
          mov bx,0xA
          xor cx,cx
L345:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L345
L346:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L346
; copy the buffer (write)
          mov si,BUF2
          mov di,BUF5
          mov cx,0x1E
          cld
          rep movsb
; work out the new value (disk)
          mov dx,[V146]
          or dx,si
          or dx,0x80
          mov [V176],dx
          pop si
          pop di
          pop bp
          ret 2                   ; and the parameter

; P179 - copy the page table
; Entry: the window on the stack. Exit: AX the item.
P179:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push bx
          push si
; hand it on (offset)
          mov cx,0x61
          push cx
          call P035
; convert the text (item)
          mov si,S063
          mov di,si
          mov cx,0x12
L347:     lodsb
          cmp al,'A'
          jb L348
          cmp al,'F'
          ja L348
          sub al,0x20
L348:     stosb
          loop L347
; convert the text (insert)
          mov si,S073
          mov di,si
          mov cx,0xC
L349:     lodsb
          cmp al,'a'
          jb L350
          cmp al,'z'
          ja L350
          sub al,0x20
L350:     stosb
          loop L349
          pop si
          pop bx
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P180 - buffer the page delete
; Entry: the printer on the stack. Exit: AX the print.
P180:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
; print the number in decimal (column)
          mov ax,[V019]
          mov bx,0xA
          xor cx,cx
L351:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L351
L352:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L352
; wait for a key, counting (row)
L353:     mov ah,0x1
          int 0x16
          jnz L354
          inc word [V163]
          jmp L353
L354:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; convert the text (date)
          mov si,S045
          mov di,si
          mov cx,0x26
L355:     lodsb
          cmp al,'a'
          jb L356
          cmp al,'z'
          ja L356
          add al,0x20
L356:     stosb
          loop L355
; show the message (port)
          mov dx,S094
          mov ah,0x9
          int 0x21                ; print the message
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P181 - drive the menu replace
; Entry: the time on the stack. Exit: AX the name.
P181:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push si
          push dx
; wait for a key, counting (sector)
L357:     mov ah,0x1
          int 0x16
          jnz L358
          inc word [V142]
          jmp L357
L358:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; show the message (help)
          mov dx,S054
          mov ah,0x9
          int 0x21                ; print the message
; keep the address bytes (item)
          mov al,((S023-$$+0x100) & 0xFF)
          mov ah,((S023-$$+0x100) >> 8)
          mov byte [V055],al
          test byte [V055],0x80
          jz L359
          neg ax
L359:     cbw
; read a key and echo it (print)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop dx
          pop si
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P182 - write the option time
; Entry: the close on the stack. Exit: AX the delete.
P182:     push di
          push dx
          push bx
; read a key and echo it (timer)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; work out the new value (search)
          mov si,[V053]
          add si,bx
          add si,0x80
          mov [V141],si
          pop bx
          pop dx
          pop di
          ret 2                   ; and the parameter

; P183 - save the write sector
; Entry: the delete on the stack. Exit: AX the sort.
P183:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push cx
          push si
; call the handler from the table (drive)
          mov bx,[V035]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T03]
; count, and wrap at the limit (disk)
          inc word [V175]
          mov ax,[V175]
          cmp ax,MAXITEM
          jbe L360
          mov word [V175],0x0
L360:     pop si
          pop cx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P184 - error the delete save
; Entry: the timer on the stack. Exit: AX the option.
P184:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push di
          push si
; hand it on (clock)
          mov cx,0x4E
          push cx
          call P209
; print the number in decimal (help)
          mov ax,[V117]
          mov bx,0xA
          xor cx,cx
L361:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L361
L362:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L362
; show the message (timer)
          mov dx,S026
          mov ah,0x9
          int 0x21                ; print the message
; one way or the other (name)
          cmp al,0x57
          jle L363
          mov bx,0x1CD6
          push bx
          call P237
          jmp near L364
L363:     xor bx,bx
          add bx,0xA
L364:     pop si
          pop di
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P185 - window the read close
; Entry: the offset on the stack. Exit: AX the line.
P185:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push bx
; print the number in decimal (insert)
          mov ax,[V076]
          mov bx,0xA
          xor cx,cx
L365:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L365
L366:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L366
; print the number in decimal (column)
          mov ax,[V173]
          mov bx,0xA
          xor cx,cx
L367:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L367
L368:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L368
          pop bx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P186 - sector the drive buffer
; Entry: the block on the stack. Exit: AX the disk.
P186:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
; convert the text (port)
          mov si,S080
          mov di,si
          mov cx,0x29
L369:     lodsb
          cmp al,'A'
          jb L370
          cmp al,'F'
          ja L370
          xor al,0x20
L370:     stosb
          loop L369
; one way or the other (save)
          cmp cx,0x32
          jle L371
          mov dx,0x23E
          push dx
          call P054
          jmp near L372
L371:     xor bx,bx
          add bx,0x34
L372:
; wait for a key, counting (insert)
L373:     mov ah,0x1
          int 0x16
          jnz L374
          inc word [V035]
          jmp L373
L374:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; work out the new value (name)
          mov ax,[V075]
          sub ax,si
          or ax,0x100
          shl ax,1
          mov [V178],ax
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P187 - print the time print
; Entry: the open on the stack. Exit: AX the load.
P187:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push dx
          push cx
; count, and wrap at the limit (merge)
          inc word [V108]
          mov ax,[V108]
          cmp ax,0x7FFF
          jl L375
          mov word [V108],0x0
L375:
; hand it on (table)
          mov ax,0xE
          push ax
          call P108
; convert the text (name)
          mov si,S068
          mov di,si
          mov cx,0x3C
L376:     lodsb
          cmp al,'0'
          jb L377
          cmp al,'9'
          ja L377
          xor al,0x20
L377:     stosb
          loop L376
          pop cx
          pop dx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P188 - line the delete item
; Entry: the read on the stack. Exit: AX the value.
P188:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push si
          push bx
; work out the new value (printer)
          mov ax,[V089]
          sub ax,bx
          and ax,0x80
          mov [V154],ax
; show the message (insert)
          mov dx,S012
          mov ah,0x9
          int 0x21                ; print the message
; call the handler from the table (sort)
          mov bx,[V122]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T12]
; work out the new value (printer)
          mov bx,[V113]
          and bx,si
          and bx,0xF
          mov [V022],bx
          pop bx
          pop si
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P189 - cursor the name replace
; Entry: the error on the stack. Exit: AX the name.
P189:     push cx
          push bx
          push dx
; convert the text (printer)
          mov si,S068
          mov di,si
          mov cx,0x37
L378:     lodsb
          cmp al,'a'
          jb L379
          cmp al,'z'
          ja L379
          sub al,0x20
L379:     stosb
          loop L378
; keep the address bytes (date)
          mov al,((S028-$$+0x100) & 0xFF)
          mov ah,((S028-$$+0x100) >> 8)
          mov byte [V186],al
          test byte [V186],0x80
          jz L380
          neg ax
L380:     cbw
; hand it on (entry)
          mov cx,0xC
          push cx
          call P207
          pop dx
          pop bx
          pop cx
          ret 2                   ; and the parameter

; P190 - open the search block
; Entry: the screen on the stack. Exit: AX the block.
P190:     push dx
; hand it on (printer)
          mov ax,0xCB
          push ax
          call P180
; call the handler from the table (total)
          mov bx,[V190]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T09]
          pop dx
          ret 2                   ; and the parameter

; P191 - window the value menu
; Entry: the insert on the stack. Exit: AX the count.
P191:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push bx
; one way or the other (sector)
          cmp al,0x4B
          jae L381
          mov dx,0xAF1B
          push dx
          call P226
          jmp near L382
L381:     xor bx,bx
          add bx,0x17
L382:
; read a key and echo it (row)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; read a key and echo it (close)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; read a key and echo it (port)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop bx
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P192 - disk the timer move
; Entry: the line on the stack. Exit: AX the file.
P192:     push di
; read a key and echo it (window)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; one way or the other (screen)
          cmp cx,0x7E
          ja L383
          mov bx,0x2FAE
          push bx
          call P103
          jmp near L384
L383:     xor bx,bx
          add bx,0x9
L384:
; call the handler from the table (port)
          mov bx,[V037]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T01]
          pop di
          ret 2                   ; and the parameter

; P193 - count the disk cursor
; Entry: the value on the stack. Exit: AX the write.
P193:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push di
          push cx
; hand it on (key)
          mov ax,0x50
          push ax
          call P194
; copy the buffer (row)
          mov si,BUF1
          mov di,BUF5
          mov cx,0x2C
          cld
          rep movsb
          pop cx
          pop di
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P194 - printer the name timer
; Entry: the merge on the stack. Exit: AX the key.
P194:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
; print the number in decimal (total)
          mov ax,[V016]
          mov bx,0xA
          xor cx,cx
L385:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L385
L386:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L386
; wait for a key, counting (row)
L387:     mov ah,0x1
          int 0x16
          jnz L388
          inc word [V070]
          jmp L387
L388:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; work out the new value (date)
          mov bx,[V024]
          sub bx,si
          add bx,0xFF00
          mov [V175],bx
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P195 - record the merge segment
; Entry: the sort on the stack. Exit: AX the page.
P195:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push dx
; wait for a key, counting (port)
L389:     mov ah,0x1
          int 0x16
          jnz L390
          inc word [V141]
          jmp L389
L390:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; one way or the other (error)
          cmp bl,0x50
          jne L391
          mov dx,0x2F69
          push dx
          call P150
          jmp near L392
L391:     xor bx,bx
          add bx,0x2C
L392:
; show the message (time)
          mov dx,S050
          mov ah,0x9
          int 0x21                ; print the message
; work out the new value (delete)
          mov dx,[V147]
          or dx,si
          and dx,0x1
          shl dx,1
          mov [V151],dx
          pop dx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P196 - menu the sector save
; Entry: the entry on the stack. Exit: AX the menu.
P196:     push cx
; convert the text (search)
          mov si,S147
          mov di,si
          mov cx,0x32
L393:     lodsb
          cmp al,'a'
          jb L394
          cmp al,'z'
          ja L394
          add al,0x20
L394:     stosb
          loop L393
; work out the new value (buffer)
          mov si,[V185]
          xor si,dx
          or si,0x100
          mov [V003],si
; count, and wrap at the limit (name)
          inc word [V094]
          mov ax,[V094]
          cmp ax,0x7FFF
          jbe L395
          mov word [V094],0x0
L395:
; copy the buffer (item)
          mov si,BUF3
          mov di,BUF2
          mov cx,0x22
          cld
          rep movsb
          pop cx
          ret 2                   ; and the parameter

; P197 - name the insert total
; Entry: the table on the stack. Exit: AX the value.
P197:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push si
          push di
; read a key and echo it (print)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; copy the buffer (date)
          mov si,BUF2
          mov di,BUF6
          mov cx,0x10
          cld
          rep movsb
; wait for a key, counting (menu)
L396:     mov ah,0x1
          int 0x16
          jnz L397
          inc word [V112]
          jmp L396
L397:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
          pop di
          pop si
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P198 - block the time merge
; Entry: the load on the stack. Exit: AX the clock.
P198:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push dx
          push bx
; call the handler from the table (item)
          mov bx,[V068]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T01]
; keep the address bytes (segment)
          mov al,((S154-$$+0x100) & 0xFF)
          mov ah,((S154-$$+0x100) >> 8)
          mov byte [V150],al
          test byte [V150],0x80
          jz L398
          neg ax
L398:     cbw
; work out the new value (save)
          mov si,[V169]
          sub si,bx
          and si,0xFF00
          shl si,1
          mov [V095],si
          pop bx
          pop dx
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P199 - field the error option
; Entry: the page on the stack. Exit: AX the value.
P199:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push si
; copy the buffer (screen)
          mov si,BUF4
          mov di,BUF5
          mov cx,0x6
          cld
          rep movsb
; convert the text (search)
          mov si,S149
          mov di,si
          mov cx,0x1D
L399:     lodsb
          cmp al,'0'
          jb L400
          cmp al,'9'
          ja L400
          sub al,0x20
L400:     stosb
          loop L399
; convert the text (copy)
          mov si,S138
          mov di,si
          mov cx,0x28
L401:     lodsb
          cmp al,'0'
          jb L402
          cmp al,'9'
          ja L402
          xor al,0x20
L402:     stosb
          loop L401
; print the number in decimal (field)
          mov ax,[V018]
          mov bx,0xA
          xor cx,cx
L403:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L403
L404:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L404
          pop si
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P200 - drive the total save
; Entry: the row on the stack. Exit: AX the load.
P200:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
; work out the new value (window)
          mov ax,[V084]
          sub ax,dx
          or ax,0x80
          mov [V074],ax
; read a key and echo it (load)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; copy the buffer (replace)
          mov si,BUF3
          mov di,BUF1
          mov cx,0x32
          cld
          rep movsb
; work out the new value (cursor)
          mov ax,[V146]
          or ax,bx
          or ax,0x80
          mov [V066],ax
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P201 - segment the print copy
; Entry: the load on the stack. Exit: AX the disk.
P201:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push bx
; work out the new value (replace)
          mov bx,[V053]
          or bx,si
          sub bx,0x80
          shl bx,1
          mov [V188],bx
; wait for a key, counting (save)
L405:     mov ah,0x1
          int 0x16
          jnz L406
          inc word [V121]
          jmp L405
L406:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; call the handler from the table (field)
          mov bx,[V085]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T09]
          pop bx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P202 - menu the clock buffer
; Entry: the file on the stack. Exit: AX the insert.
P202:     push bx
          push di
          push cx
; work out the new value (merge)
          mov bx,[V122]
          xor bx,dx
          or bx,0x2
          shl bx,1
          mov [V098],bx
; count, and wrap at the limit (option)
          inc word [V064]
          mov ax,[V064]
          cmp ax,0x3E8
          jb L407
          mov word [V064],0x0
L407:
; call the handler from the table (replace)
          mov bx,[V070]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T02]
; copy the buffer (status)
          mov si,BUF1
          mov di,BUF5
          mov cx,0x3F
          cld
          rep movsb
          pop cx
          pop di
          pop bx
          ret 2                   ; and the parameter

; P203 - name the search copy
; Entry: the help on the stack. Exit: AX the time.
P203:     push dx
; hand it on (buffer)
          mov ax,0xDE
          push ax
          call P018
; print the number in decimal (delete)
          mov ax,[V027]
          mov bx,0xA
          xor cx,cx
L408:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L408
L409:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L409
; read a key and echo it (printer)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; work out the new value (print)
          mov si,[V109]
          xor si,dx
          add si,0x1
          mov [V123],si
          pop dx
          ret 2                   ; and the parameter

; P204 - time the delete column
; Entry: the value on the stack. Exit: AX the read.
P204:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push si
; keep the address bytes (row)
          mov al,((S095-$$+0x100) & 0xFF)
          mov ah,((S095-$$+0x100) >> 8)
          mov byte [V039],al
          test byte [V039],0x80
          jz L410
          neg ax
L410:     cbw
; work out the new value (column)
          mov ax,[V013]
          and ax,dx
          add ax,0xFF00
          shl ax,1
          mov [V019],ax
          pop si
          pop di
          pop bp
          ret 2                   ; and the parameter

; P205 - total the sector item
; Entry: the item on the stack. Exit: AX the printer.
P205:     push cx
          push bx
          push dx
; call the handler from the table (printer)
          mov bx,[V040]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T06]
; hand it on (write)
          mov ax,0x87
          push ax
          call P211
          pop dx
          pop bx
          pop cx
          ret 2                   ; and the parameter

; P206 - row the buffer delete
; Entry: the column on the stack. Exit: AX the port.
P206:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
; copy the buffer (segment)
          mov si,BUF3
          mov di,BUF6
          mov cx,0x2A
          cld
          rep movsb
; keep the address bytes (read)
          mov al,((S032-$$+0x100) & 0xFF)
          mov ah,((S032-$$+0x100) >> 8)
          mov byte [V094],al
          test byte [V094],0x80
          jz L411
          neg ax
L411:     cbw
; keep the address bytes (timer)
          mov al,((S024-$$+0x100) & 0xFF)
          mov ah,((S024-$$+0x100) >> 8)
          mov byte [V120],al
          test byte [V120],0x80
          jz L412
          neg ax
L412:     cbw
; wait for a key, counting (time)
L413:     mov ah,0x1
          int 0x16
          jnz L414
          inc word [V038]
          jmp L413
L414:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
          pop si
          pop bp
          ret 2                   ; and the parameter

; P207 - open the total screen
; Entry: the time on the stack. Exit: AX the field.
P207:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
; call the handler from the table (buffer)
          mov bx,[V010]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T06]
; wait for a key, counting (field)
L415:     mov ah,0x1
          int 0x16
          jnz L416
          inc word [V174]
          jmp L415
L416:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; print the number in decimal (delete)
          mov ax,[V189]
          mov bx,0xA
          xor cx,cx
L417:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L417
L418:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L418
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P208 - line the disk disk
; Entry: the menu on the stack. Exit: AX the option.
P208:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push cx
          push di
; print the number in decimal (move)
          mov ax,[V123]
          mov bx,0xA
          xor cx,cx
L419:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L419
L420:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L420
; read a key and echo it (name)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop di
          pop cx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P209 - page the window help
; Entry: the value on the stack. Exit: AX the file.
P209:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push di
          push dx
; copy the buffer (printer)
          mov si,BUF1
          mov di,BUF5
          mov cx,0x9
          cld
          rep movsb
; hand it on (read)
          mov cx,0x42
          push cx
          call P109
          pop dx
          pop di
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P210 - block the item date
; Entry: the insert on the stack. Exit: AX the buffer.
P210:     push dx
          push cx
; one way or the other (save)
          cmp al,0x6
          je L421
          mov dx,0x3CAD
          push dx
          call P089
          jmp near L422
L421:     xor bx,bx
          add bx,0x20
L422:
; hand it on (count)
          mov ax,0x41
          push ax
          call P216
          pop cx
          pop dx
          ret 2                   ; and the parameter

; P211 - cursor the save option
; Entry: the date on the stack. Exit: AX the item.
P211:     push bx
          push di
          push cx
; one way or the other (help)
          cmp al,0x22
          je L423
          mov bx,0xC3C2
          push bx
          call P120
          jmp near L424
L423:     xor bx,bx
          add bx,0x14
L424:
; hand it on (name)
          mov ax,0x8B
          push ax
          call P227
; print the number in decimal (search)
          mov ax,[V142]
          mov bx,0xA
          xor cx,cx
L425:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L425
L426:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L426
; hand it on (window)
          mov cx,0x26
          push cx
          call P218
          pop cx
          pop di
          pop bx
          ret 2                   ; and the parameter

; P212 - window the merge block
; Entry: the help on the stack. Exit: AX the sort.
P212:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
          push cx
          push di
; read a key and echo it (offset)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; print the number in decimal (insert)
          mov ax,[V023]
          mov bx,0xA
          xor cx,cx
L427:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L427
L428:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L428
; call the handler from the table (record)
          mov bx,[V147]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T06]
; one way or the other (buffer)
          cmp al,0x76
          jne L429
          mov dx,0x5191
          push dx
          call P197
          jmp near L430
L429:     xor bx,bx
          add bx,0x9
L430:     pop di
          pop cx
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P213 - count the total error
; Entry: the block on the stack. Exit: AX the replace.
P213:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
          push si
          push cx
; count, and wrap at the limit (field)
          inc word [V016]
          mov ax,[V016]
          cmp ax,0x7FFF
          jl L431
          mov word [V016],0x0
L431:
; count, and wrap at the limit (drive)
          inc word [V114]
          mov ax,[V114]
          cmp ax,0x3E8
          jl L432
          mov word [V114],0x0
L432:
; count, and wrap at the limit (name)
          inc word [V140]
          mov ax,[V140]
          cmp ax,0x7FFF
          jb L433
          mov word [V140],0x0
L433:     pop cx
          pop si
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P214 - replace the segment table
; Entry: the search on the stack. Exit: AX the merge.
P214:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
          push di
          push cx
; print the number in decimal (entry)
          mov ax,[V021]
          mov bx,0xA
          xor cx,cx
L434:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L434
L435:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L435
; hand it on (error)
          mov ax,0xEE
          push ax
          call P136
          pop cx
          pop di
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P215 - cursor the time write
; Entry: the print on the stack. Exit: AX the replace.
P215:     push si
          push cx
          push bx
; work out the new value (port)
          mov bx,[V072]
          sub bx,dx
          sub bx,0x2
          shl bx,1
          mov [V031],bx
; count, and wrap at the limit (record)
          inc word [V168]
          mov ax,[V168]
          cmp ax,0x3E8
          jb L436
          mov word [V168],0x0
L436:     pop bx
          pop cx
          pop si
          ret 2                   ; and the parameter

; P216 - move the open date
; Entry: the insert on the stack. Exit: AX the timer.
P216:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
; convert the text (close)
          mov si,S039
          mov di,si
          mov cx,0x3C
L437:     lodsb
          cmp al,'0'
          jb L438
          cmp al,'9'
          ja L438
          sub al,0x20
L438:     stosb
          loop L437
; call the handler from the table (menu)
          mov bx,[V056]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T08]
; read a key and echo it (sector)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P217 - row the line time
; Entry: the offset on the stack. Exit: AX the total.
P217:     push bx
; read a key and echo it (device)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; work out the new value (field)
          mov bx,[V037]
          and bx,si
          and bx,0x100
          mov [V120],bx
; work out the new value (item)
          mov si,[V140]
          sub si,bx
          or si,0x100
          shl si,1
          mov [V110],si
; convert the text (insert)
          mov si,S030
          mov di,si
          mov cx,0x18
L439:     lodsb
          cmp al,'0'
          jb L440
          cmp al,'9'
          ja L440
          sub al,0x20
L440:     stosb
          loop L439
          pop bx
          ret 2                   ; and the parameter

; P218 - date the status menu
; Entry: the date on the stack. Exit: AX the copy.
P218:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
          push dx
; convert the text (menu)
          mov si,S063
          mov di,si
          mov cx,0x11
L441:     lodsb
          cmp al,'0'
          jb L442
          cmp al,'9'
          ja L442
          sub al,0x20
L442:     stosb
          loop L441
; read a key and echo it (write)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; read a key and echo it (open)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; work out the new value (field)
          mov dx,[V029]
          xor dx,si
          add dx,0x2
          mov [V042],dx
          pop dx
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P219 - screen the name search
; Entry: the replace on the stack. Exit: AX the load.
P219:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push si
; keep the address bytes (record)
          mov al,((S121-$$+0x100) & 0xFF)
          mov ah,((S121-$$+0x100) >> 8)
          mov byte [V025],al
          test byte [V025],0x80
          jz L443
          neg ax
L443:     cbw
; hand it on (sector)
          mov ax,0xEA
          push ax
          call P232
; hand it on (move)
          mov ax,0x86
          push ax
          call P117
; call the handler from the table (search)
          mov bx,[V058]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T10]
          pop si
          pop di
          pop bp
          ret 2                   ; and the parameter

; P220 - close the name move
; Entry: the help on the stack. Exit: AX the line.
P220:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push di
; keep the address bytes (file)
          mov al,((S123-$$+0x100) & 0xFF)
          mov ah,((S123-$$+0x100) >> 8)
          mov byte [V098],al
          test byte [V098],0x80
          jz L444
          neg ax
L444:     cbw
; work out the new value (total)
          mov dx,[V149]
          or dx,si
          or dx,0xF
          shl dx,1
          mov [V100],dx
; work out the new value (save)
          mov ax,[V015]
          add ax,bx
          sub ax,0x80
          shl ax,1
          mov [V068],ax
; one way or the other (field)
          cmp cx,0xD
          jg L445
          mov dx,0x4742
          push dx
          call P179
          jmp near L446
L445:     xor bx,bx
          add bx,0x2C
L446:     pop di
          pop si
          pop bp
          ret 2                   ; and the parameter

; P221 - line the help key
; Entry: the sort on the stack. Exit: AX the count.
P221:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push di
          push bx
; copy the buffer (timer)
          mov si,BUF2
          mov di,BUF3
          mov cx,0x5
          cld
          rep movsb
; hand it on (screen)
          mov cx,0xCE
          push cx
          call P199
; count, and wrap at the limit (open)
          inc word [V042]
          mov ax,[V042]
          cmp ax,MAXITEM
          jl L447
          mov word [V042],0x0
L447:     pop bx
          pop di
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P222 - buffer the device delete
; Entry: the value on the stack. Exit: AX the read.
P222:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
          push cx
          push bx
; one way or the other (line)
          cmp cx,0x6F
          jg L448
          mov dx,0x2A53
          push dx
          call P007
          jmp near L449
L448:     xor bx,bx
          add bx,0x2E
L449:
; hand it on (screen)
          mov ax,0xF7
          push ax
          call P058
; read a key and echo it (close)
          mov ah,0x1
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
; print the number in decimal (move)
          mov ax,[V001]
          mov bx,0xA
          xor cx,cx
L450:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L450
L451:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L451
          pop bx
          pop cx
          pop dx
          pop bp
          ret 2                   ; and the parameter

; P223 - delete the segment option
; Entry: the device on the stack. Exit: AX the save.
P223:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push dx
; one way or the other (count)
          cmp bl,0x19
          ja L452
          mov dx,0xF398
          push dx
          call P076
          jmp near L453
L452:     xor bx,bx
          add bx,0x3F
L453:
; count, and wrap at the limit (line)
          inc word [V048]
          mov ax,[V048]
          cmp ax,0x7FFF
          jl L454
          mov word [V048],0x0
L454:     pop dx
          pop bp
          ret 2                   ; and the parameter

; P224 - copy the menu error
; Entry: the device on the stack. Exit: AX the record.
P224:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push di
; print the number in decimal (drive)
          mov ax,[V182]
          mov bx,0xA
          xor cx,cx
L455:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L455
L456:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L456
; hand it on (device)
          mov cx,0x8B
          push cx
          call P156
          pop di
          pop si
          pop bp
          ret 2                   ; and the parameter

; P225 - sort the timer error
; Entry: the value on the stack. Exit: AX the screen.
P225:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push di
          push bx
          push cx
; copy the buffer (time)
          mov si,BUF4
          mov di,BUF5
          mov cx,0x2B
          cld
          rep movsb
; one way or the other (cursor)
          cmp ax,0x63
          jne L457
          mov bx,0x8B5B
          push bx
          call P041
          jmp near L458
L457:     xor bx,bx
          add bx,0x1C
L458:     pop cx
          pop bx
          pop di
          pop bp
          ret 2                   ; and the parameter

; P226 - timer the device segment
; Entry: the print on the stack. Exit: AX the line.
P226:     push si
          push cx
; hand it on (row)
          mov ax,0x40
          push ax
          call P013
; keep the address bytes (row)
          mov al,((S001-$$+0x100) & 0xFF)
          mov ah,((S001-$$+0x100) >> 8)
          mov byte [V145],al
          test byte [V145],0x80
          jz L459
          neg ax
L459:     cbw
; hand it on (window)
          mov cx,0x7C
          push cx
          call P114
          pop cx
          pop si
          ret 2                   ; and the parameter

; P227 - cursor the total drive
; Entry: the table on the stack. Exit: AX the sector.
P227:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
          push dx
          push bx
; keep the address bytes (field)
          mov al,((S170-$$+0x100) & 0xFF)
          mov ah,((S170-$$+0x100) >> 8)
          mov byte [V113],al
          test byte [V113],0x80
          jz L460
          neg ax
L460:     cbw
; hand it on (read)
          mov cx,0x82
          push cx
          call P157
; convert the text (disk)
          mov si,S126
          mov di,si
          mov cx,0x26
L461:     lodsb
          cmp al,'0'
          jb L462
          cmp al,'9'
          ja L462
          sub al,0x20
L462:     stosb
          loop L461
          pop bx
          pop dx
          pop si
          pop bp
          ret 2                   ; and the parameter

; P228 - menu the insert port
; Entry: the close on the stack. Exit: AX the move.
P228:     push dx
; keep the address bytes (load)
          mov al,((S024-$$+0x100) & 0xFF)
          mov ah,((S024-$$+0x100) >> 8)
          mov byte [V089],al
          test byte [V089],0x80
          jz L463
          neg ax
L463:     cbw
; show the message (close)
          mov dx,S056
          mov ah,0x9
          int 0x21                ; print the message
; count, and wrap at the limit (replace)
          inc word [V107]
          mov ax,[V107]
          cmp ax,MAXITEM
          jbe L464
          mov word [V107],0x0
L464:     pop dx
          ret 2                   ; and the parameter

; P229 - close the close open
; Entry: the cursor on the stack. Exit: AX the sector.
P229:     push dx
          push si
          push di
; convert the text (printer)
          mov si,S019
          mov di,si
          mov cx,0x29
L465:     lodsb
          cmp al,'0'
          jb L466
          cmp al,'9'
          ja L466
          xor al,0x20
L466:     stosb
          loop L465
; work out the new value (delete)
          mov bx,[V005]
          sub bx,dx
          sub bx,0x80
          mov [V081],bx
          pop di
          pop si
          pop dx
          ret 2                   ; and the parameter

; P230 - copy the search page
; Entry: the read on the stack. Exit: AX the merge.
P230:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push si
; count, and wrap at the limit (load)
          inc word [V027]
          mov ax,[V027]
          cmp ax,MAXITEM
          jbe L467
          mov word [V027],0x0
L467:
; hand it on (merge)
          mov ax,0x77
          push ax
          call P097
; hand it on (search)
          mov ax,0x65
          push ax
          call P232
          pop si
          pop bp
          ret 2                   ; and the parameter

; P231 - replace the print option
; Entry: the value on the stack. Exit: AX the value.
P231:     push dx
          push si
          push di
; hand it on (print)
          mov ax,0xEE
          push ax
          call P085
; read a key and echo it (line)
          mov ah,0x0
          int 0x16                ; keyboard
          mov ah,0xE
          mov bx,0x7
          int 0x10                ; echo it
          pop di
          pop si
          pop dx
          ret 2                   ; and the parameter

; P232 - file the screen drive
; Entry: the buffer on the stack. Exit: AX the write.
P232:     push dx
; hand it on (file)
          mov cx,0xCC
          push cx
          call P238
; work out the new value (offset)
          mov bx,[V110]
          sub bx,si
          add bx,0x80
          mov [V081],bx
          pop dx
          ret 2                   ; and the parameter

; P233 - total the count item
; Entry: the disk on the stack. Exit: AX the read.
P233:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
          push si
; hand it on (count)
          mov ax,0x32
          push ax
          call P129
; call the handler from the table (record)
          mov bx,[V015]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T07]
; show the message (date)
          mov dx,S094
          mov ah,0x9
          int 0x21                ; print the message
          pop si
          pop cx
          pop bp
          ret 2                   ; and the parameter

; P234 - search the port date
; Entry: the row on the stack. Exit: AX the column.
P234:     push cx
; show the message (count)
          mov dx,S037
          mov ah,0x9
          int 0x21                ; print the message
; copy the buffer (move)
          mov si,BUF1
          mov di,BUF3
          mov cx,0x30
          cld
          rep movsb
          pop cx
          ret 2                   ; and the parameter

; P235 - disk the copy copy
; Entry: the row on the stack. Exit: AX the drive.
P235:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
; copy the buffer (close)
          mov si,BUF4
          mov di,BUF6
          mov cx,0x12
          cld
          rep movsb
; count, and wrap at the limit (printer)
          inc word [V109]
          mov ax,[V109]
          cmp ax,0x7FFF
          jb L468
          mov word [V109],0x0
L468:
; work out the new value (key)
          mov dx,[V078]
          and dx,ax
          add dx,0x1
          mov [V009],dx
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P236 - close the page merge
; Entry: the block on the stack. Exit: AX the timer.
P236:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push bx
; work out the new value (read)
          mov dx,[V032]
          and dx,si
          and dx,0x1
          mov [V099],dx
; show the message (sector)
          mov dx,S127
          mov ah,0x9
          int 0x21                ; print the message
; wait for a key, counting (read)
L469:     mov ah,0x1
          int 0x16
          jnz L470
          inc word [V027]
          jmp L469
L470:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; call the handler from the table (line)
          mov bx,[V010]
          and bx,0x7
          shl bx,1
          push ax
          call [bx+T06]
          pop bx
          pop bp
          ret 2                   ; and the parameter

; P237 - count the merge page
; Entry: the read on the stack. Exit: AX the timer.
P237:     push bx
          push di
; wait for a key, counting (file)
L471:     mov ah,0x1
          int 0x16
          jnz L472
          inc word [V124]
          jmp L471
L472:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
; one way or the other (error)
          cmp bl,0x54
          jle L473
          mov dx,0x89AF
          push dx
          call P074
          jmp near L474
L473:     xor bx,bx
          add bx,0x28
L474:
; one way or the other (block)
          cmp ax,0x64
          jae L475
          mov bx,0x8277
          push bx
          call P184
          jmp near L476
L475:     xor bx,bx
          add bx,0x12
L476:
; hand it on (block)
          mov ax,0x62
          push ax
          call P238
          pop di
          pop bx
          ret 2                   ; and the parameter

; P238 - offset the menu printer
; Entry: the port on the stack. Exit: AX the row.
P238:     push bp
          mov bp,sp
          mov ax,[bp+4]
          push cx
; show the message (option)
          mov dx,S038
          mov ah,0x9
          int 0x21                ; print the message
; print the number in decimal (key)
          mov ax,[V024]
          mov bx,0xA
          xor cx,cx
L477:     xor dx,dx
          div bx
          push dx
          inc cx
          test ax,ax
          jnz L477
L478:     pop dx
          add dl,'0'
          mov ah,0x2
          int 0x21
          loop L478
; wait for a key, counting (entry)
L479:     mov ah,0x1
          int 0x16
          jnz L480
          inc word [V167]
          jmp L479
L480:     mov ah,0x0
          int 0x16
          cmp al,ESCKEY
          pop cx
          pop bp
          ret 2                   ; and the parameter

; Messages
S131:     db 'Save window record',CR,LF,'$'
S132:     db 'Table date timer',CR,LF,'$'
S133:     db 'Time line cursor',CR,LF,'$'
S134:     db 'Timer device disk timer',CR,LF,'$'
S135:     db 'Error replace read open',CR,LF,'$'
S136:     db 'Item table name',CR,LF,'$'
S137:     db 'Status record',CR,LF,'$'
S138:     db 'Delete file window timer',CR,LF,'$'
S139:     db 'Insert option copy',CR,LF,'$'
S140:     db 'Table page port',CR,LF,'$'
S141:     db 'Segment copy sector option',CR,LF,'$'
S142:     db 'Segment status entry',CR,LF,'$'
S143:     db 'Device sector',CR,LF,'$'
S144:     db 'Column column field time',CR,LF,'$'
S145:     db 'Write timer total',CR,LF,'$'
S146:     db 'Drive status write help',CR,LF,'$'
S147:     db 'Sector save',CR,LF,'$'
S148:     db 'Offset copy search offset',CR,LF,'$'
S149:     db 'Count entry sort clock',CR,LF,'$'
S150:     db 'Count name page',CR,LF,'$'
S151:     db 'Name block row',CR,LF,'$'
S152:     db 'Option port',CR,LF,'$'
S153:     db 'Save insert',CR,LF,'$'
S154:     db 'Option window',CR,LF,'$'
S155:     db 'Printer item window copy',CR,LF,'$'
S156:     db 'Screen status cursor',CR,LF,'$'
S157:     db 'Read disk port',CR,LF,'$'
S158:     db 'Value sort',CR,LF,'$'
S159:     db 'Read status',CR,LF,'$'
S160:     db 'Count move window option',CR,LF,'$'
S161:     db 'Entry replace timer search',CR,LF,'$'
S162:     db 'Item save',CR,LF,'$'
S163:     db 'Line entry',CR,LF,'$'
S164:     db 'Search delete buffer',CR,LF,'$'
S165:     db 'Clock sort device',CR,LF,'$'
S166:     db 'Window open name',CR,LF,'$'
S167:     db 'Device status count help',CR,LF,'$'
S168:     db 'Read error key',CR,LF,'$'
S169:     db 'Port date sort table',CR,LF,'$'
S170:     db 'Open row',CR,LF,'$'

; MAIN - calls every procedure once, then ends
MAIN:     mov ax,cs
          mov ds,ax
          mov es,ax
          push ax
          call P001
          push ax
          call P002
          push ax
          call P003
          push ax
          call P004
          push ax
          call P005
          push ax
          call P006
          push ax
          call P007
          push ax
          call P008
          push ax
          call P009
          push ax
          call P010
          push ax
          call P011
          push ax
          call P012
          push ax
          call P013
          push ax
          call P014
          push ax
          call P015
          push ax
          call P016
          push ax
          call P017
          push ax
          call P018
          push ax
          call P019
          push ax
          call P020
          push ax
          call P021
          push ax
          call P022
          push ax
          call P023
          push ax
          call P024
          push ax
          call P025
          push ax
          call P026
          push ax
          call P027
          push ax
          call P028
          push ax
          call P029
          push ax
          call P030
          push ax
          call P031
          push ax
          call P032
          push ax
          call P033
          push ax
          call P034
          push ax
          call P035
          push ax
          call P036
          push ax
          call P037
          push ax
          call P038
          push ax
          call P039
          push ax
          call P040
          push ax
          call P041
          push ax
          call P042
          push ax
          call P043
          push ax
          call P044
          push ax
          call P045
          push ax
          call P046
          push ax
          call P047
          push ax
          call P048
          push ax
          call P049
          push ax
          call P050
          push ax
          call P051
          push ax
          call P052
          push ax
          call P053
          push ax
          call P054
          push ax
          call P055
          push ax
          call P056
          push ax
          call P057
          push ax
          call P058
          push ax
          call P059
          push ax
          call P060
          push ax
          call P061
          push ax
          call P062
          push ax
          call P063
          push ax
          call P064
          push ax
          call P065
          push ax
          call P066
          push ax
          call P067
          push ax
          call P068
          push ax
          call P069
          push ax
          call P070
          push ax
          call P071
          push ax
          call P072
          push ax
          call P073
          push ax
          call P074
          push ax
          call P075
          push ax
          call P076
          push ax
          call P077
          push ax
          call P078
          push ax
          call P079
          push ax
          call P080
          push ax
          call P081
          push ax
          call P082
          push ax
          call P083
          push ax
          call P084
          push ax
          call P085
          push ax
          call P086
          push ax
          call P087
          push ax
          call P088
          push ax
          call P089
          push ax
          call P090
          push ax
          call P091
          push ax
          call P092
          push ax
          call P093
          push ax
          call P094
          push ax
          call P095
          push ax
          call P096
          push ax
          call P097
          push ax
          call P098
          push ax
          call P099
          push ax
          call P100
          push ax
          call P101
          push ax
          call P102
          push ax
          call P103
          push ax
          call P104
          push ax
          call P105
          push ax
          call P106
          push ax
          call P107
          push ax
          call P108
          push ax
          call P109
          push ax
          call P110
          push ax
          call P111
          push ax
          call P112
          push ax
          call P113
          push ax
          call P114
          push ax
          call P115
          push ax
          call P116
          push ax
          call P117
          push ax
          call P118
          push ax
          call P119
          push ax
          call P120
          push ax
          call P121
          push ax
          call P122
          push ax
          call P123
          push ax
          call P124
          push ax
          call P125
          push ax
          call P126
          push ax
          call P127
          push ax
          call P128
          push ax
          call P129
          push ax
          call P130
          push ax
          call P131
          push ax
          call P132
          push ax
          call P133
          push ax
          call P134
          push ax
          call P135
          push ax
          call P136
          push ax
          call P137
          push ax
          call P138
          push ax
          call P139
          push ax
          call P140
          push ax
          call P141
          push ax
          call P142
          push ax
          call P143
          push ax
          call P144
          push ax
          call P145
          push ax
          call P146
          push ax
          call P147
          push ax
          call P148
          push ax
          call P149
          push ax
          call P150
          push ax
          call P151
          push ax
          call P152
          push ax
          call P153
          push ax
          call P154
          push ax
          call P155
          push ax
          call P156
          push ax
          call P157
          push ax
          call P158
          push ax
          call P159
          push ax
          call P160
          push ax
          call P161
          push ax
          call P162
          push ax
          call P163
          push ax
          call P164
          push ax
          call P165
          push ax
          call P166
          push ax
          call P167
          push ax
          call P168
          push ax
          call P169
          push ax
          call P170
          push ax
          call P171
          push ax
          call P172
          push ax
          call P173
          push ax
          call P174
          push ax
          call P175
          push ax
          call P176
          push ax
          call P177
          push ax
          call P178
          push ax
          call P179
          push ax
          call P180
          push ax
          call P181
          push ax
          call P182
          push ax
          call P183
          push ax
          call P184
          push ax
          call P185
          push ax
          call P186
          push ax
          call P187
          push ax
          call P188
          push ax
          call P189
          push ax
          call P190
          push ax
          call P191
          push ax
          call P192
          push ax
          call P193
          push ax
          call P194
          push ax
          call P195
          push ax
          call P196
          push ax
          call P197
          push ax
          call P198
          push ax
          call P199
          push ax
          call P200
          push ax
          call P201
          push ax
          call P202
          push ax
          call P203
          push ax
          call P204
          push ax
          call P205
          push ax
          call P206
          push ax
          call P207
          push ax
          call P208
          push ax
          call P209
          push ax
          call P210
          push ax
          call P211
          push ax
          call P212
          push ax
          call P213
          push ax
          call P214
          push ax
          call P215
          push ax
          call P216
          push ax
          call P217
          push ax
          call P218
          push ax
          call P219
          push ax
          call P220
          push ax
          call P221
          push ax
          call P222
          push ax
          call P223
          push ax
          call P224
          push ax
          call P225
          push ax
          call P226
          push ax
          call P227
          push ax
          call P228
          push ax
          call P229
          push ax
          call P230
          push ax
          call P231
          push ax
          call P232
          push ax
          call P233
          push ax
          call P234
          push ax
          call P235
          push ax
          call P236
          push ax
          call P237
          push ax
          call P238
          mov ax,0x4C00
          int 0x21                ; back to DOS
