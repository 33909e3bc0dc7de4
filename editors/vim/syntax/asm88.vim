" Vim syntax file
" Language: asm88, the source language of the asm88 assembler for 8088 programs
"
" A line is an optional label from column 1, blanks (spaces or tabs), a statement and a
" comment from ";" on. The statement is a directive (.ORG, .DB, .DW), a "=" that gives the
" label a value, or an instruction. A word in an operand that the assembler does not know
" (a label written without its %, a number with a suffix) is shown as an error, and so is a
" mnemonic spelled in hexadecimal digits there, a number to the assembler (ADD AX,ADD adds
" 0ADDh) but most likely a slip.

if exists('b:current_syntax')
  finish
endif
let s:cpo_save = &cpo
set cpo&vim

" The assembler's words are made of letters and digits, in either case.
syn iskeyword 48-57,65-90,97-122
syn case ignore

syn match asm88Comment /;.*/ contains=@Spell
syn match asm88Label /^[A-Za-z0-9.=]\+\ze\%([ \t;]\|$\)/ nextgroup=@asm88Statement skipwhite
" Any other character in the label field makes the line malformed (START: NOP).
syn match asm88BadLabel /^[A-Za-z0-9.=]*[^A-Za-z0-9.= \t;][^ \t;]*/
syn match asm88Indent /^[ \t]\+/ nextgroup=@asm88Statement

syn cluster asm88Statement
      \ contains=asm88BadStatement,asm88BadDirective,asm88Instruction,asm88Org,asm88Data,asm88Equate
" A statement begins with a letter, a digit, "." or "=".
syn match asm88BadStatement /[^A-Za-z0-9.=; \t].*/ contained
syn match asm88BadDirective /\.[^ \t;]*/ contained
" asm88Instruction, an instruction's prefixes and mnemonic, is in the words' block below; its
" operands follow, where a mnemonic's name is no mnemonic.
syn match asm88Operands /.*/ contained contains=@asm88OperandItems
syn region asm88Org matchgroup=asm88Directive keepend start=/\.org/ end=/$/ oneline contained
      \ contains=@asm88ValueItems
syn region asm88Data matchgroup=asm88Directive keepend start=/\.d[bw]/ end=/$/ oneline contained
      \ contains=@asm88ValueItems,asm88DataNumber
syn region asm88Equate matchgroup=asm88Directive keepend start=/=/ end=/$/ oneline contained
      \ contains=@asm88ValueItems

syn cluster asm88ValueItems
      \ contains=asm88Comment,@asm88Text,asm88BareWord,asm88Number,asm88MnemonicNumber
syn cluster asm88InstructionHead
      \ contains=asm88Mnemonic,asm88Prefix,asm88Register,asm88Number,asm88BareWord
syn cluster asm88OperandItems contains=@asm88ValueItems,asm88Size,asm88Register
syn cluster asm88Text contains=asm88String,asm88UnclosedString,asm88Reference,asm88BadReference

" A word begins after a character that is no letter or digit, or right after the name of a
" directive (.ORG100 is .ORG 100). Of the patterns that match at one place the last one counts,
" so a word is an error unless it is a number, and a number unless it is a keyword.
let s:word = '\%(\<\|\%(\.org\|\.d[bw]\)\@<=\)'
exe 'syn match asm88BareWord /' . s:word . '[A-Za-z0-9]\+\>/ contained'
exe 'syn match asm88Number /' . s:word . '\x\+\>/ contained'
" In .DB and .DW an R ends the items and starts the count, also between digits (1,2R3).
exe 'syn match asm88DataNumber /' . s:word . '\x*r\x*\>/ contained contains=asm88Repeat'
syn match asm88Repeat /r/ contained

" Each string ends at the quote that opened it; a doubled quote inside stands for one.
syn region asm88String matchgroup=asm88String start=/'/ skip=/''/ end=/'/ oneline contained
      \ contains=asm88SingleQuote
syn region asm88String matchgroup=asm88String start=/"/ skip=/""/ end=/"/ oneline contained
      \ contains=asm88DoubleQuote
syn match asm88SingleQuote /''/ contained
syn match asm88DoubleQuote /""/ contained
syn match asm88UnclosedString /'\%([^']\|''\)*$/ contained
syn match asm88UnclosedString /"\%([^"]\|""\)*$/ contained

" %NAME, %<NAME (its low byte), %>NAME (its high byte); a name of letters, digits, "." and "=".
syn match asm88Reference /%[<>]\=[A-Za-z0-9.=]\+/ contained
syn match asm88BadReference /%\%([<>]\=[A-Za-z0-9.=]\)\@![<>]\=/ contained

" BEGIN the encoder's words: written by tools/update-editors from the encoder's own lists.
syn keyword asm88Mnemonic contained
      \ AAA AAD AAM AAS ADC ADD AND CALL CBW CLC CLD CLI CMC CMP CMPSB CMPSW CWD DAA DAS DEC DIV ESC
      \ HLT IDIV IMUL IN INC INT INTO IRET JA JAE JB JBE JC JCXZ JE JG JGE JL JLE JMP JNA JNAE JNB
      \ JNBE JNC JNE JNG JNGE JNL JNLE JNO JNP JNS JNZ JO JP JPE JPO JS JZ LAHF LDS LEA LES LODSB
      \ LODSW LOOP LOOPE LOOPNE LOOPNZ LOOPZ MOV MOVSB MOVSW MUL NEG NOP NOT OR OUT POP POPF PUSH
      \ PUSHF RCL RCR RET RETF RETN ROL ROR SAHF SAL SAR SBB SCASB SCASW SHL SHR STC STD STI STOSB
      \ STOSW SUB TEST WAIT XCHG XLAT XLATB XOR
syn keyword asm88Prefix contained
      \ REP REPE REPZ REPNE REPNZ LOCK
syn keyword asm88Register contained
      \ AL CL DL BL AH CH DH BH AX CX DX BX SP BP SI DI ES CS SS DS
syn keyword asm88Size contained
      \ SHORT NEAR FAR BYTE WORD DWORD PTR
syn keyword asm88MnemonicNumber contained
      \ AAA AAD ADC ADD DAA DEC
syn match asm88Size /\<[WB]\ze[ \t]*\%(\[\|[cdes]s[ \t]*:\)/ contained
" An instruction's prefixes and its mnemonic, then its operands.
syn match asm88Instruction /\%(\%(REP\|REPE\|REPZ\|REPNE\|REPNZ\|LOCK\)\>[ \t]*\|[cdes]s[ \t]*:[ \t]*\)*[A-Za-z0-9]\+\>/ contained
      \ contains=@asm88InstructionHead nextgroup=asm88Operands skipwhite
" END the encoder's words.

hi def link asm88Comment Comment
hi def link asm88Label Label
hi def link asm88Directive PreProc
hi def link asm88Repeat Repeat
hi def link asm88Mnemonic Statement
hi def link asm88Prefix Keyword
hi def link asm88Register Identifier
hi def link asm88Size Type
hi def link asm88Number Number
hi def link asm88DataNumber Number
hi def link asm88String String
hi def link asm88SingleQuote SpecialChar
hi def link asm88DoubleQuote SpecialChar
hi def link asm88Reference Special
hi def link asm88BareWord Error
hi def link asm88MnemonicNumber Error
hi def link asm88UnclosedString Error
hi def link asm88BadReference Error
hi def link asm88BadLabel Error
hi def link asm88BadStatement Error
hi def link asm88BadDirective Error

let b:current_syntax = 'asm88'
let &cpo = s:cpo_save
unlet s:cpo_save
