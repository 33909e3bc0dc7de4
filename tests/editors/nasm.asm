; A NASM program: the file-type rule must leave it to vim's own assembler types.
%define DOS 21h
        org 100h
section .text
start:  mov dx, msg     ; the text
        mov ah, 9
        int DOS
        mov ax, 4C00h
        int 21h
msg:    db 'Hello, world!', 0Dh, 0Ah, '$'
