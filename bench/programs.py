"""Benchmark programs for asm88, written into a scratch folder.

The large program is a generated DOS .COM program of the usual shape:
constants, variables, jump tables, messages and buffers, a few hundred
procedures with stack frames, loops, string and table work, calls and
conditional jumps forward and back, more messages, and the main program
that calls every procedure. It is written twice,
in asm88's language (BIG.ASM) and in NASM syntax (big.nasm, which YASM reads
too), so that all three assemble the same bytes.

The generator knows the size of every instruction it writes, so that each
short jump is within reach and the program stays within asm88's limits: at
most ten forward references a statement, 1,000 waiting at once, 10,000
characters of kept text for the lines with forward references, 1,199 labels
and object code below 5000h.

The scenario programs measure paths that must stay linear: a label table
filled in sorted order against the same names shuffled, and statements
waiting for one label against statements waiting for one label each.

Two sources hold nothing but comment lines: 10 MiB of long ones, whose bytes
past the listing's echo only end a line, and 60,000 lines of a lone ';', where
the cost of a line itself shows.
"""

import random
import string
from dataclasses import dataclass, field
from pathlib import Path

SEED = 1989
CODE_LIMIT = 0x5000
KEPT_TEXT_LIMIT = 10000
LABEL_LIMIT = 1199
WAITING_LIMIT = 1000


def hex_asm(value, digits=0):
    """A number as asm88 reads it: hexadecimal, no suffix, a digit first."""
    text = f"{value:0{digits}X}"
    return text if text[0].isdigit() else "0" + text


def hex_nasm(value):
    return f"0x{value:X}"


@dataclass
class Stats:
    lines: int = 0
    labels: int = 0
    forward_references: int = 0
    kept_text: int = 0
    most_waiting: int = 0
    size: int = 0


@dataclass
class Program:
    """Both sources, built line by line, with what asm88's limits need."""

    asm: list = field(default_factory=list)
    nasm: list = field(default_factory=list)
    location: int = 0x100
    defined: dict = field(default_factory=dict)  # label -> location or value
    waiting: dict = field(default_factory=dict)  # label -> forward references
    stats: Stats = field(default_factory=Stats)
    next_label: str = None  # placed on the next statement

    def place(self, label):
        self.flush_label()
        self.next_label = label

    def flush_label(self):
        """A label waiting for a statement gets a line of its own."""
        if self.next_label is not None:
            self.define(self.next_label)
            self.asm.append(self.next_label)
            self.nasm.append(self.next_label + ":")
            self.next_label = None

    def comment(self, text=""):
        self.flush_label()
        self.asm.append(f"; {text}" if text else "")
        self.nasm.append(f"; {text}" if text else "")

    def define(self, label, value=None):
        assert label not in self.defined, label
        self.defined[label] = self.location if value is None else value
        self.stats.labels += 1
        self.waiting.pop(label, None)

    def emit(self, asm, nasm, size, label=None, refs=(), note=None):
        """One statement: asm88 text, NASM text, its size in bytes, the
        labels it names, and an optional comment."""
        if label is not None:
            self.flush_label()
        elif self.next_label is not None:
            label, self.next_label = self.next_label, None
        asm = self.layout(asm)
        if label is not None:
            self.define(label)
        assert self.substituted_length(asm) <= 80, asm
        forward = [r for r in refs if r not in self.defined]
        assert len(forward) <= 10, asm
        for r in forward:
            self.waiting[r] = self.waiting.get(r, 0) + 1
        self.stats.forward_references += len(forward)
        self.stats.most_waiting = max(self.stats.most_waiting, sum(self.waiting.values()))
        if forward:
            self.stats.kept_text += len(asm) + 1  # the statement and its CR
            note = None  # the blanks before a comment would be kept too
        head = f"{label or '':<7} {asm:<19} " if note else f"{label or '':<7} {asm}"
        self.asm.append(head + (f"; {note}" if note else ""))
        nasm_head = f"{label + ':' if label else '':<10}{nasm}"
        self.nasm.append(f"{nasm_head:<34}; {note}" if note else nasm_head)
        self.location += size

    @staticmethod
    def layout(asm):
        """Operands in a column, as DOS programmers wrote them: MOV  AX,BX."""
        mnemonic, _, operands = asm.partition(" ")
        if not operands or len(mnemonic) > 4:
            return asm
        return f"{mnemonic:<5}{operands}"

    @staticmethod
    def substituted_length(asm):
        """The length of a statement once its references are values."""
        length, i = 0, 0
        while i < len(asm):
            if asm[i] != "%":
                length, i = length + 1, i + 1
                continue
            byte = asm[i + 1] in "<>"
            i += 2 if byte else 1
            while i < len(asm) and (asm[i].isalnum() or asm[i] in ".="):
                i += 1
            length += 2 if byte else 4
        return length

    def constant(self, label, value, note):
        self.define(label, value)
        self.asm.append(f"{label:<7} = {hex_asm(value)}".ljust(28) + f"; {note}")
        self.nasm.append(f"{label} equ {hex_nasm(value)}".ljust(34) + f"; {note}")

    def text(self):
        return "\r\n".join(self.asm) + "\r\n", "\n".join(self.nasm) + "\n"


# ---- Operands ---------------------------------------------------------------

R8 = ["AL", "BL", "CL", "DL", "AH", "BH", "CH", "DH"]


def fits_signed_byte(v):
    return v <= 0x7F or v >= 0xFF80


def imm_size(reg, value):
    """Size of ADD, SUB, CMP, AND, OR or XOR of a register and a value: the
    sign-extended byte form, else the accumulator's short form, else the
    full one."""
    if reg in R8:
        return 2 if reg == "AL" else 3
    if fits_signed_byte(value):
        return 3
    return 3 if reg == "AX" else 4


def mem_ref(label):
    return f"[%{label}]", f"[{label}]"


# ---- The large program ------------------------------------------------------

WORDS = (
    "file record buffer screen key line page count total error disk name table entry "
    "value drive sector cursor window field column row block offset segment status "
    "device printer port timer clock date time menu item option help search replace "
    "insert delete copy move sort merge print open close read write save load"
).split()


class BigProgram:
    """Procedures and data, laid out as a DOS program is."""

    def __init__(self, procedures=238, variables=190, strings=170, late_strings=40, seed=SEED):
        self.rng = random.Random(seed)
        self.p = Program()
        self.procedures = [f"P{n:03d}" for n in range(1, procedures + 1)]
        self.variables = [f"V{n:03d}" for n in range(1, variables + 1)]
        self.strings = [f"S{n:03d}" for n in range(1, strings + 1)]
        self.early_strings = self.strings[: strings - late_strings]  # before the code
        self.tables = [f"T{n:02d}" for n in range(1, 13)]
        self.buffers = [f"BUF{n}" for n in range(1, 7)]
        self.local = 0
        self.current = 0  # index of the procedure being written

    # Labels ------------------------------------------------------------------

    def new_local(self):
        self.local += 1
        return f"L{self.local:03d}"

    def pick(self, items):
        return self.rng.choice(items)

    # Statements ----------------------------------------------------------------

    def op(self, asm, nasm, size, **kw):
        self.p.emit(asm, nasm, size, **kw)

    def mov_imm(self, reg, value, label=None):
        digits = 2 if reg in R8 else 4
        self.op(f"MOV {reg},{hex_asm(value, digits)}", f"mov {reg.lower()},{hex_nasm(value)}",
                2 if reg in R8 else 3, label=label)

    def arith_imm(self, mnemonic, reg, value, label=None):
        self.op(f"{mnemonic} {reg},{hex_asm(value)}",
                f"{mnemonic.lower()} {reg.lower()},{hex_nasm(value)}", imm_size(reg, value),
                label=label)

    def reg_reg(self, mnemonic, a, b, label=None):
        self.op(f"{mnemonic} {a},{b}", f"{mnemonic.lower()} {a.lower()},{b.lower()}", 2,
                label=label)

    def one(self, mnemonic, size=1, label=None, note=None):
        self.op(mnemonic, mnemonic.lower(), size, label=label, note=note)

    def load(self, reg, var, label=None):
        a, n = mem_ref(var)
        size = 3 if reg in ("AX", "AL") else 4
        self.op(f"MOV {reg},{a}", f"mov {reg.lower()},{n}", size, label=label, refs=[var])

    def store(self, var, reg, label=None):
        a, n = mem_ref(var)
        size = 3 if reg in ("AX", "AL") else 4
        self.op(f"MOV {a},{reg}", f"mov {n},{reg.lower()}", size, label=label, refs=[var])

    def address(self, reg, target, label=None):
        self.op(f"MOV {reg},%{target}", f"mov {reg.lower()},{target}", 3, label=label,
                refs=[target])

    def call(self, target, label=None, note=None):
        self.op(f"CALL %{target}", f"call {target}", 3, label=label, refs=[target], note=note)

    def jcc(self, mnemonic, target, label=None):
        self.op(f"{mnemonic} %{target}", f"{mnemonic.lower()} {target}", 2, label=label,
                refs=[target])

    def jmp_back(self, target, label=None):
        distance = self.p.defined[target] - (self.p.location + 2)
        size = 2 if -128 <= distance <= 127 else 3
        self.op(f"JMP %{target}", f"jmp {target}", size, label=label, refs=[target])

    def jmp_near(self, target, label=None):
        self.op(f"JMP NEAR %{target}", f"jmp near {target}", 3, label=label, refs=[target])

    def dos(self, function, label=None, note=None):
        self.mov_imm("AH", function, label=label)
        self.op("INT 21", "int 0x21", 2, note=note)

    # Blocks of a procedure body -----------------------------------------------

    def block_print(self):
        self.address("DX", self.pick(self.strings))
        self.dos(0x09, note="print the message")

    def block_counter(self):
        var = self.pick(self.variables)
        a, n = mem_ref(var)
        self.op(f"INC WORD PTR {a}", f"inc word {n}", 4, refs=[var])
        self.load("AX", var)
        limit = self.rng.choice([0x10, 0x64, 0x3E8, 0x7FFF, None])
        if limit is None:
            self.op("CMP AX,%MAXITEM", "cmp ax,MAXITEM", 3, refs=["MAXITEM"])
        else:
            self.arith_imm("CMP", "AX", limit)
        skip = self.new_local()
        self.jcc(self.pick(["JB", "JBE", "JL"]), skip)
        self.op(f"MOV WORD PTR {a},0000", f"mov word {n},0x0", 6, refs=[var])
        self.p.place(skip)

    def block_char_loop(self):
        """Upper-cases or filters a buffer, byte by byte."""
        self.address("SI", self.pick(self.buffers + self.strings))
        self.reg_reg("MOV", "DI", "SI")
        self.mov_imm("CX", self.rng.randrange(8, 0x50))
        top, skip = self.new_local(), self.new_local()
        self.one("LODSB", label=top)
        # asm88 upper-cases a statement, quoted characters too: lower-case
        # letters are written as numbers.
        low, high = self.pick([(("61", "'a'"), ("7A", "'z'")), (("'0'", "'0'"), ("'9'", "'9'")),
                               (("'A'", "'A'"), ("'F'", "'F'"))])
        self.op(f"CMP AL,{low[0]}", f"cmp al,{low[1]}", 2)
        self.jcc("JB", skip)
        self.op(f"CMP AL,{high[0]}", f"cmp al,{high[1]}", 2)
        self.jcc("JA", skip)
        self.arith_imm(self.pick(["SUB", "XOR", "ADD"]), "AL", 0x20)
        self.one("STOSB", label=skip)
        self.op(f"LOOP %{top}", f"loop {top}", 2, refs=[top])

    def block_arith(self):
        a, b = self.rng.sample(["AX", "BX", "DX", "SI"], 2)
        self.load(a, self.pick(self.variables))
        self.reg_reg(self.pick(["ADD", "SUB", "XOR", "AND", "OR"]), a, b)
        value = self.rng.choice([1, 2, 0x0F, 0x80, 0x100, 0xFF00])
        self.arith_imm(self.pick(["ADD", "SUB", "AND", "OR"]), a, value)
        if self.rng.random() < 0.5:
            self.op(f"SHL {a},1", f"shl {a.lower()},1", 2)
        self.store(self.pick(self.variables), a)

    def block_compare(self):
        """A branch on a value, both ways."""
        reg = self.pick(["AL", "BL", "AX", "CX"])
        self.arith_imm("CMP", reg, self.rng.randrange(1, 0x7F))
        other, done = self.new_local(), self.new_local()
        self.jcc(self.pick(["JE", "JNE", "JA", "JAE", "JG", "JLE"]), other)
        reg = self.pick(["BX", "DX"])
        self.mov_imm(reg, self.rng.randrange(0x10000))
        self.one(f"PUSH {reg}")
        self.call(self.pick(self.procedures))
        self.jmp_near(done)
        self.reg_reg("XOR", "BX", "BX", label=other)
        self.arith_imm("ADD", "BX", self.rng.randrange(1, 0x40))
        self.p.place(done)

    def block_divide(self):
        """Digits of a number by repeated division, pushed and popped."""
        self.load("AX", self.pick(self.variables))
        self.mov_imm("BX", 0x0A)
        self.reg_reg("XOR", "CX", "CX")
        top, out = self.new_local(), self.new_local()
        self.reg_reg("XOR", "DX", "DX", label=top)
        self.op("DIV BX", "div bx", 2)
        self.one("PUSH DX")
        self.one("INC CX")
        self.op("TEST AX,AX", "test ax,ax", 2)
        self.jcc("JNZ", top)
        self.one("POP DX", label=out)
        self.op("ADD DL,'0'", "add dl,'0'", 3)
        self.dos(0x02)
        self.op(f"LOOP %{out}", f"loop {out}", 2, refs=[out])

    def block_dispatch(self):
        """An indirect call through a table of procedures."""
        table = self.pick(self.tables)
        self.load("BX", self.pick(self.variables))
        self.arith_imm("AND", "BX", 0x07)
        self.op("SHL BX,1", "shl bx,1", 2)
        self.one("PUSH AX")
        self.op(f"CALL [BX+%{table}]", f"call [bx+{table}]", 4, refs=[table])

    def block_copy(self):
        source, target = self.rng.sample(self.buffers, 2)
        self.address("SI", source)
        self.address("DI", target)
        self.mov_imm("CX", self.rng.randrange(4, 0x40))
        self.one("CLD")
        self.op("REP MOVSB", "rep movsb", 2)

    def block_bios(self):
        self.mov_imm("AH", self.pick([0x00, 0x01]))
        self.op("INT 16", "int 0x16", 2, note="keyboard")
        self.mov_imm("AH", 0x0E)
        self.mov_imm("BX", 0x0007)
        self.op("INT 10", "int 0x10", 2, note="echo it")

    def block_bytes(self):
        """%< and %> of an address, and a byte variable."""
        target = self.pick(self.strings)
        self.op(f"MOV AL,%<{target}", f"mov al,(({target}-$$+0x100) & 0xFF)", 2, refs=[target])
        self.op(f"MOV AH,%>{target}", f"mov ah,(({target}-$$+0x100) >> 8)", 2, refs=[target])
        var = self.pick(self.variables)
        a, n = mem_ref(var)
        self.op(f"MOV BYTE PTR {a},AL", f"mov byte {n},al", 3, refs=[var])
        self.op(f"TEST BYTE PTR {a},{hex_asm(0x80)}", f"test byte {n},0x80", 5, refs=[var])
        skip = self.new_local()
        self.jcc("JZ", skip)
        self.op("NEG AX", "neg ax", 2)
        self.op("CBW", "cbw", 1, label=skip)

    def block_call(self):
        """A call to a procedure written before or after this one."""
        if self.rng.random() < 0.4 and self.current + 1 < len(self.procedures):
            target = self.procedures[self.rng.randrange(self.current + 1, len(self.procedures))]
        else:
            target = self.procedures[self.rng.randrange(max(self.current, 1))]
        reg = self.pick(["AX", "CX"])
        self.mov_imm(reg, self.rng.randrange(0x100))
        self.one(f"PUSH {reg}")
        self.call(target)

    def block_wait(self):
        """Polls the keyboard, counting, until a key is there."""
        top, key = self.new_local(), self.new_local()
        self.mov_imm("AH", 0x01, label=top)
        self.op("INT 16", "int 0x16", 2)
        self.jcc("JNZ", key)
        var = self.pick(self.variables)
        a, n = mem_ref(var)
        self.op(f"INC WORD PTR {a}", f"inc word {n}", 4, refs=[var])
        self.jmp_back(top)
        self.mov_imm("AH", 0x00, label=key)
        self.op("INT 16", "int 0x16", 2)
        self.op("CMP AL,%ESCKEY", "cmp al,ESCKEY", 2, refs=["ESCKEY"])

    # What each block does, said in the comment before it.
    PURPOSES = {
        "print": "show the message", "counter": "count, and wrap at the limit",
        "char_loop": "convert the text", "arith": "work out the new value",
        "compare": "one way or the other", "divide": "print the number in decimal",
        "dispatch": "call the handler from the table", "copy": "copy the buffer",
        "bios": "read a key and echo it", "bytes": "keep the address bytes",
        "call": "hand it on", "wait": "wait for a key, counting",
    }

    BLOCKS = ["print", "counter", "char_loop", "arith", "compare", "divide", "dispatch",
              "copy", "bios", "bytes", "call", "call", "arith", "wait"]

    # The program ------------------------------------------------------------

    def header(self):
        p = self.p
        for text in ["A generated program of the usual DOS shape, for the whole-process",
                     "benchmark of asm88: data, procedures, messages, main.", ""]:
            p.comment(text)
        p.constant("CR", 0x0D, "carriage return")
        p.constant("LF", 0x0A, "line feed")
        p.constant("BUFLEN", 0x40, "bytes of each buffer")
        p.constant("MAXITEM", 0x20, "entries of a table")
        p.constant("ESCKEY", 0x1B, "the escape key")
        p.comment()
        p.emit(".ORG 100", "org 0x100", 0)
        p.emit("JMP NEAR %MAIN", "jmp near MAIN", 3)

    def data(self):
        p = self.p
        p.comment()
        p.comment("Variables")
        for v in self.variables:
            value = self.rng.randrange(0x10000)
            p.emit(f".DW {hex_asm(value)}", f"dw {hex_nasm(value)}", 2, label=v,
                   note=self.pick(WORDS) + " " + self.pick(WORDS))
        p.comment()
        p.comment("Jump tables, filled with procedures written later")
        for t in self.tables:
            targets = self.rng.sample(self.procedures, 8)
            for row in range(2):
                part = targets[row * 4:row * 4 + 4]
                p.emit(".DW " + ",".join("%" + x for x in part), "dw " + ",".join(part), 8,
                       label=t if row == 0 else None, refs=part)

    def procedure(self, name):
        p = self.p
        p.comment()
        p.comment(f"{name} - {self.pick(WORDS)} the {self.pick(WORDS)} {self.pick(WORDS)}")
        p.comment(f"Entry: the {self.pick(WORDS)} on the stack. Exit: AX the {self.pick(WORDS)}.")
        saved = self.rng.sample(["SI", "DI", "CX", "DX", "BX"], self.rng.randrange(1, 4))
        frame = self.rng.random() < 0.6
        if frame:
            self.one("PUSH BP", label=name)
            self.reg_reg("MOV", "BP", "SP")
            self.op("MOV AX,[BP+4]", "mov ax,[bp+4]", 3)
        for i, reg in enumerate(saved):
            self.one(f"PUSH {reg}", label=name if not frame and i == 0 else None)
        for _ in range(self.rng.randrange(2, 5)):
            block = self.pick(self.BLOCKS)
            p.comment(f"{self.PURPOSES[block]} ({self.pick(WORDS)})")
            getattr(self, "block_" + block)()
        for reg in reversed(saved):
            self.one(f"POP {reg}")
        if frame:
            self.one("POP BP")
        self.op("RET 2", "ret 2", 3, note="and the parameter")

    def messages(self, names):
        p = self.p
        p.comment()
        p.comment("Messages")
        for s in names:
            words = " ".join(self.rng.choice(WORDS) for _ in range(self.rng.randrange(2, 5)))
            words = words.capitalize()
            p.emit(f".DB '{words}',%CR,%LF,'$'", f"db '{words}',CR,LF,'$'", len(words) + 3,
                   label=s, refs=["CR", "LF"])

    def buffers_block(self):
        p = self.p
        p.comment()
        p.comment("Buffers")
        for b in self.buffers:
            p.emit(".DB 0 R %BUFLEN", "times BUFLEN db 0", 0x40, label=b, refs=["BUFLEN"])

    def main(self):
        p = self.p
        p.comment()
        p.comment("MAIN - calls every procedure once, then ends")
        self.reg_reg("MOV", "AX", "CS", label="MAIN")
        self.reg_reg("MOV", "DS", "AX")
        self.reg_reg("MOV", "ES", "AX")
        for name in self.procedures:
            self.one("PUSH AX")
            self.call(name)
        self.mov_imm("AX", 0x4C00)
        self.op("INT 21", "int 0x21", 2, note="back to DOS")

    def build(self):
        self.header()
        self.data()
        self.messages(self.early_strings)
        self.buffers_block()
        p = self.p
        p.comment()
        p.comment("Procedures")
        for i, name in enumerate(self.procedures):
            self.current = i
            self.procedure(name)
        self.messages(self.strings[len(self.early_strings):])
        self.main()
        p.stats.lines = len(p.asm)
        p.stats.size = p.location - 0x100
        assert not p.waiting, p.waiting
        assert p.stats.kept_text < KEPT_TEXT_LIMIT, p.stats.kept_text
        assert p.stats.labels <= LABEL_LIMIT, p.stats.labels
        assert p.stats.most_waiting < WAITING_LIMIT
        assert p.location < CODE_LIMIT, hex(p.location)
        return p


# ---- Scenario programs --------------------------------------------------------

def label_table_programs(seed=SEED):
    """1,199 labels B0001..B1199 and 5,000 references to B1198, once defined
    in sorted order, where B1198 is the deepest label, and once in shuffled
    order. The references follow B1198 and precede the last label, which
    stands on the last line: the label limit stops a run before any line
    after the 1,199th label."""
    names = [f"B{n:04d}" for n in range(1, LABEL_LIMIT + 1)]
    target = names[-2]
    references = ["        MOV AX,%" + target] * 5000

    def program(order):
        return "\r\n".join(order[:-1] + references + order[-1:]) + "\r\n"

    shuffled = names[:]
    random.Random(seed).shuffle(shuffled)
    if shuffled[-1] == target:
        shuffled[0], shuffled[-1] = shuffled[-1], shuffled[0]
    return program(names), program(shuffled)


def pending_programs():
    """1,000 statements waiting for one label, and 1,000 waiting for one
    label each; the labels are defined after all of them."""
    letters = string.ascii_uppercase
    names = [a + b + c for a in letters for b in letters for c in letters][:WAITING_LIMIT]
    one = ["        .DW %ZZZ"] * WAITING_LIMIT + ["ZZZ"]
    many = ["        .DW %" + n for n in names] + names
    return "\r\n".join(one) + "\r\n", "\r\n".join(many) + "\r\n"


COMMENT_LINES = 131072
COMMENT_LINE_LENGTH = 80  # with its CR LF: 10 MiB in all
SEMICOLON_LINES = 60000


def comment_program(seed=SEED):
    """10 MiB of comment lines of words, each 80 bytes with its CR LF, far
    longer than the listing echoes. A comment line reads the same to asm88,
    NASM and YASM, so that all three take this one file."""
    rng = random.Random(seed)
    width = COMMENT_LINE_LENGTH - 2
    lines = []
    for _ in range(COMMENT_LINES):
        text = ";"
        while len(text) < width:
            text += " " + rng.choice(WORDS)
        lines.append(text[:width])
    return "\r\n".join(lines) + "\r\n"


def semicolon_program():
    """60,000 lines of a lone ';': the cost of a line itself."""
    return ";\r\n" * SEMICOLON_LINES


def write_all(folder, tuning=None):
    """Writes every program into folder; returns the large program's stats."""
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    big = BigProgram(**(tuning or {})).build()
    asm, nasm = big.text()
    (folder / "BIG.ASM").write_bytes(asm.encode("ascii"))
    (folder / "big.nasm").write_text("bits 16\ncpu 8086\n" + nasm)
    sorted_text, shuffled_text = label_table_programs()
    (folder / "SORTED.ASM").write_bytes(sorted_text.encode("ascii"))
    (folder / "SHUFFLED.ASM").write_bytes(shuffled_text.encode("ascii"))
    one, many = pending_programs()
    (folder / "ONELABEL.ASM").write_bytes(one.encode("ascii"))
    (folder / "MANYLABS.ASM").write_bytes(many.encode("ascii"))
    (folder / "COMMENTS.ASM").write_bytes(comment_program().encode("ascii"))
    (folder / "SEMIS.ASM").write_bytes(semicolon_program().encode("ascii"))
    return big.stats


if __name__ == "__main__":
    import sys

    # An option is no folder: "--help" would otherwise become one.
    if len(sys.argv) != 2 or sys.argv[1].startswith("-"):
        sys.exit("usage: programs.py FOLDER")
    print(write_all(sys.argv[1]))
