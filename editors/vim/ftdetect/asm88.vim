" The file type asm88 for *.ASM and *.asm files that look like asm88 sources. Other assemblers
" use these names too, so a file is taken as asm88 only when it shows more of asm88's language
" than of theirs, and keeps the type vim gave it otherwise. To take every such file as asm88:
"     let g:asm88_force = 1
" or, for one file, a modeline such as "; vim: filetype=asm88" in its last lines.

function! s:Asm88Looks() abort
  let asm88 = 0
  let other = 0
  for line in getline(1, 200)
    " The code of the line, without its strings and its comment.
    let code = substitute(line, '''\%([^'']\|''''\)*''\|"\%([^"]\|""\)*"', '0', 'g')
    let code = substitute(code, ';.*', '', '')
    " asm88: its directives, label references (%NAME, %<NAME, %>NAME).
    if code =~? '^[A-Za-z0-9.=]*[ \t]\+\.\%(org\|db\|dw\)\%([^a-z]\|$\)'
      let asm88 += 1
    endif
    if code =~# '^[A-Za-z0-9.=]*[ \t]\+[A-Za-z0-9].*%[<>]\=[A-Za-z0-9.=]'
      let asm88 += 1
    endif
    " Others: a label with a colon, a preprocessor line, directives without a dot, numbers
    " with a prefix or a suffix.
    if code =~# '^[A-Za-z_.$?@][A-Za-z0-9_.$?@]*:' || code =~# '^\s*[%#]'
      let other += 1
    endif
    if code =~? '^\%(\S\+\)\=\s\+\%(section\|segment\|global\|extern\|bits\|org\|db\|dw\|dd\|equ'
          \ . '\|times\|resb\|resw\|proc\|endp\|ends\|assume\|end\|include\|public\)\>'
          \ || code =~? '^\s*\.\%(model\|code\|data\|stack\|text\|globl\|section\|\d\)'
      let other += 1
    endif
    if code =~? '\<\%(0x\x\+\|\d\x*h\)\>'
      let other += 1
    endif
  endfor
  return asm88 > other
endfunction

function! s:Asm88Detect() abort
  if get(g:, 'asm88_force', 0) || s:Asm88Looks()
    set filetype=asm88
  endif
endfunction

autocmd BufNewFile,BufRead *.ASM,*.asm call s:Asm88Detect()
