" Checks vim's highlighting of asm88 sources at the places that highlight_cases.txt names, and
" which files the file-type rule takes as asm88. Run by CTest as
"   vim -es -N -u NONE -i NONE -n --cmd 'set runtimepath^=EDITORS/vim' -S check_vim.vim
" with g:examples (the examples' folder) set the same way. Each fault goes to standard error;
" vim ends with status 1 when there is one.

filetype on
syntax on

let s:here = expand('<sfile>:p:h')
let s:faults = has('syntax') ? [] : [v:progpath . ' has no syntax highlighting']

" Opens a file as a user would and says whether it was taken as asm88.
function! s:Open(path) abort
  execute 'edit!' fnameescape(a:path)
  return &filetype ==# 'asm88'
endfunction

function! s:FileOfCase(name) abort
  let path = g:examples . '/' . a:name
  return filereadable(path) ? path : s:here . '/' . a:name
endfunction

" The cases, by file: [line, column to look from, text, group, TextMate scope, row].
let s:cases = {}
for s:row in readfile(s:here . '/highlight_cases.txt')
  if s:row =~# '^\s*\%(#\|$\)'
    continue
  endif
  let s:f = map(split(s:row, '|', 1), 'trim(v:val)')
  let s:where = split(s:f[1], '\.')
  if !has_key(s:cases, s:f[0])
    let s:cases[s:f[0]] = []
  endif
  call add(s:cases[s:f[0]],
        \ [str2nr(s:where[0]), len(s:where) > 1 ? str2nr(s:where[1]) : 1, s:f[2], s:f[3], s:f[4],
        \  s:row])
endfor

for [s:name, s:list] in items(s:cases)
  if !s:Open(s:FileOfCase(s:name))
    call add(s:faults, s:name . ': not taken as asm88 (filetype "' . &filetype . '")')
    continue
  endif
  for [s:line, s:from, s:text, s:group, s:scope, s:row] in s:list
    let s:col = stridx(getline(s:line), s:text, s:from - 1) + 1
    if s:col == 0
      call add(s:faults, s:row . ': the line has no such text: ' . getline(s:line))
      continue
    endif
    for s:c in range(s:col, s:col + len(s:text) - 1)
      let s:id = synID(s:line, s:c, 1)
      let s:found = s:id == 0 ? '-' : synIDattr(s:id, 'name')
      if s:found !=# s:group
        call add(s:faults, s:row . ': column ' . s:c . ' is ' . s:found)
        break
      endif
      " What the grammar calls invalid stands out in vim too.
      if s:scope =~# '^invalid\.' && synIDattr(synIDtrans(s:id), 'name') !=# 'Error'
        call add(s:faults, s:row . ': column ' . s:c . ' is not shown as an error')
        break
      endif
    endfor
  endfor
endfor

" The file-type rule: every example, also under a lower-case name, is asm88; a NASM source is
" not, unless g:asm88_force says every .asm file is.
let s:copies = tempname()
call mkdir(s:copies)
for s:example in glob(g:examples . '/*.ASM', 0, 1)
  let s:copy = s:copies . '/' . tolower(fnamemodify(s:example, ':t'))
  call writefile(readfile(s:example, 'b'), s:copy, 'b')
  for s:path in [s:example, s:copy]
    if !s:Open(s:path)
      call add(s:faults, s:path . ': not taken as asm88 (filetype "' . &filetype . '")')
    endif
  endfor
endfor
let s:nasm = s:here . '/nasm.asm'
if s:Open(s:nasm)
  call add(s:faults, s:nasm . ': taken as asm88')
endif
let g:asm88_force = 1
if !s:Open(s:nasm)
  call add(s:faults, s:nasm . ': not taken as asm88 with g:asm88_force')
endif
call delete(s:copies, 'rf')

if empty(s:faults)
  qall!
endif
call writefile(s:faults, '/dev/stderr')
cquit!
