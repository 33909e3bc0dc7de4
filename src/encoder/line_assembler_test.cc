#include "encoder/line_assembler.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "encoder/instruction_forms.h"
#include "encoder/test_support.h"

namespace asm88::encoder {
namespace {

using testing::HexBytes;

// One statement and what it must give; Location defaults to 0100h.
struct Case {
  std::string_view Statement;
  std::string_view Bytes;  // empty with an error
  std::uint8_t Error = NoError;
  std::uint8_t Warning = NoWarning;
  std::uint16_t Location = 0x0100;
};

constexpr std::uint8_t W1 = ByteAssumed, W2 = WordAssumed;
constexpr std::uint8_t E1 = UnknownInstruction, E2 = InvalidOperandFormat,
                       E3 = OperandsCannotBeMatched, E4 = BranchOutOfRange;

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Encoding e = EncodeStatement(c.Statement, c.Location);
    EXPECT_EQ(HexBytes(e), c.Bytes) << c.Statement << " at " << std::hex << c.Location;
    EXPECT_EQ(int{e.Result.ErrorCode}, int{c.Error}) << c.Statement;
    EXPECT_EQ(int{e.Result.WarningCode}, int{c.Warning}) << c.Statement;
  }
}

TEST(EncoderStatements, ReferenceExamples) {
  ExpectCases({
      {"MOV AX,1234", "B8 34 12"},
      {"MOV B[BX+SI+2],FF", "C6 40 02 FF"},
      {"MOV [BX],5", "C6 07 05", NoError, W1},
      {"ADD WORD PTR ES:[BP+DI-2],-1", "26 83 43 FE FF"},
      {"JNZ 0100", "75 FE"},
      {"JMP 0102", "EB 00"},
      {"JMP 8080", "E9 7D 7F"},
      {"CALL 1234:5678", "9A 78 56 34 12"},
      {"REP MOVSB", "F3 A4"},
      {"IN AL,DX", "EC"},
      {"INT 21", "CD 21"},
      {"INT 3", "CC"},
      {"MOV AL,'A'", "B0 41"},
      {"SHL W[BX],CL", "D3 27"},
      {"LDS SI,[1234]", "C5 36 34 12"},
      {"ESC 3F,[BX]", "DF 3F"},
      {"MOV AX,BX", "89 D8"},
      {"XCHG BX,AX", "93"},
      {"XCHG AL,BL", "86 C3"},
      {"ADD AX,5", "83 C0 05"},
      {"MOV AX,[BP]", "8B 46 00"},
      {"JMP FFA0", "EB 8E", NoError, NoWarning, 0x0010},
      {"MOV BX,8080", "BB 80 80"},
      {"MOV AX,8080*2", "B8 00 01"},
  });
}

TEST(EncoderStatements, EachResultCode) {
  ExpectCases({
      // Unknown instruction: the first word after the prefixes.
      {"FOO AX,BX", "", E1},
      {"MOVE AX,BX", "", E1},
      {"mov ax,bx", "", E1},
      {"1234", "", E1},
      {"[BX]", "", E1},
      {"REP FOO", "", E1},
      {"REP REP FOO", "", E1},  // the unknown mnemonic is found first
      {"ES", "", E1},
      {"FS: MOV AX,BX", "", E1},
      {"'A", "", E1},
      // Invalid operand format.
      {"", "", E2},
      {"IMUL AX,BX", "", E2},
      {"RETF 1,2", "", E2},
      {"NOP 1", "", E2},
      {"MOV AX", "", E2},
      {"MOV AX,BX,CX", "", E2},
      {"MOV AX,", "", E2},
      {"MOV ,AX", "", E2},
      {"MOV AX,10000", "", E2},
      {"MOV AX,00000000000010000", "", E2},
      {"MOV AX,G", "", E2},
      {"MOV AX,[AX]", "", E2},
      {"MOV AX,[BX+BP]", "", E2},
      {"MOV AX,[SI+DI]", "", E2},
      {"MOV AX,[BX+SI+DI]", "", E2},
      {"MOV AX,[BX+BX]", "", E2},
      {"MOV AX,[SI-BX]", "", E2},
      {"MOV AX,[-BX]", "", E2},
      {"MOV AX,[BX*2]", "", E2},
      {"MOV AX,[2*BX]", "", E2},
      {"MOV AX,[(BX)]", "", E2},
      {"MOV AX,[ES]", "", E2},
      {"MOV AX,[]", "", E2},
      {"MOV AX,[BX+]", "", E2},
      {"MOV AX,[BX", "", E2},
      {"MOV AX,BX]", "", E2},
      {"MOV AX,(1", "", E2},
      {"MOV AX,BX+1", "", E2},
      {"MOV AX,(BX)", "", E2},
      {"MOV AL,'A", "", E2},
      {"MOV AL,''", "", E2},
      {"MOV AX,'ABC'", "", E2},
      {"MOV AL,'''", "", E2},      // a doubled quote is no closing quote
      {"MOV AX,'A''B'", "", E2},   // three characters
      {"MOV AL,\"'\"\"", "", E2},  // unclosed: ' and a doubled "
      {"MOV AX,1/0", "", E2},
      {"MOV AX,[BX]+2", "", E2},
      {"MOV AX,2[BX]", "", E2},
      {"MOV AX,ES:1234", "", E2},
      {"MOV AX,ES:", "", E2},
      {"MOV AX,ES:[ES:BX]", "", E2},
      {"ES: MOV AX,ES:[BX]", "", E2},
      {"MOV ES:[BX],ES:AX", "", E2},
      {"MOV AX,BYTE AX", "", E2},
      {"MOV AX,WORD 5", "", E2},
      {"MOV AX,PTR [BX]", "", E2},
      {"JMP SHORT NEAR 1234", "", E2},
      {"MOV AX,1 2", "", E2},
      {"MOV AX,!", "", E2},
      {"MOV AX,5;", "", E2},
      // Operands cannot be matched.
      {"MOV AL,BX", "", E3},
      {"ADD [BX],[SI]", "", E3},
      {"PUSH AL", "", E3},
      {"MOV CS,AX", "", E3},
      {"POP CS", "", E3},
      {"SHL AX,2", "", E3},
      {"SHL [BX],2", "", E3},  // no size is assumed for a form that does not exist
      {"MOV AL,1234", "", E3},
      {"MOV AL,-81", "", E3},
      {"MOV BYTE PTR [BX],100", "", E3},
      {"MOV WORD PTR [BX],AL", "", E3},
      {"MOV 5,AX", "", E3},
      {"IN AL,100", "", E3},
      {"OUT 100,AL", "", E3},
      {"IN BL,DX", "", E3},
      {"INT 100", "", E3},
      {"ESC 40,[BX]", "", E3},
      {"ESC 1,ES", "", E3},
      {"LEA AX,BX", "", E3},
      {"LEA AL,[BX]", "", E3},
      {"PUSH B[BX]", "", E3},
      {"JMP B[BX]", "", E3},
      {"JZ NEAR 0110", "", E3},
      {"CALL SHORT 0110", "", E3},
      {"JMP FAR 1234", "", E3},
      {"JMP SHORT 1234:5678", "", E3},
      {"JMP SHORT [BX]", "", E3},
      {"JMP FAR AX", "", E3},
      {"MOV AX,NEAR BX", "", E3},
      {"MOV AX,SHORT 5", "", E3},
      {"MOV AX,1234:5678", "", E3},
      {"JMP AL", "", E3},
      {"MOV ES,DS", "", E3},
      {"XCHG AL,AX", "", E3},
      {"AAM 100", "", E3},
      // Branch out of range.
      {"JZ 0200", "", E4},
      {"JMP SHORT 0200", "", E4},
      {"LOOP 0081", "", E4},
      {"JCXZ 0182", "", E4},
  });
}

// Several faults in one statement: the lower code wins (1 < 2 < 3), and among
// the forms of a mnemonic the most specific failure (4 over 3).
TEST(EncoderStatements, ErrorRanking) {
  ExpectCases({
      {"FOO [BX", "", E1},  // unknown mnemonic before unbalanced bracket
      {"FOO AL,BX", "", E1},
      {"REP REP FOO", "", E1},        // unknown mnemonic before repeated prefix
      {"REP REP MOV AL,BX", "", E2},  // repeated prefix before unmatched operands
      {"MOV AL,BX,", "", E2},         // operand format before matching
      {"MOV AL,[BX+BP]", "", E2},
      {"JMP SHORT 0200", "", E4},  // EB out of reach, E9 refuses SHORT: 4 wins
      {"JZ SHORT 0200", "", E4},
      {"JZ NEAR 0200", "", E3},  // no form takes NEAR: reach is never tried
      {"JMP 0200", "E9 FD 00"},  // EB out of reach, E9 fits: no error at all
  });
}

TEST(EncoderStatements, SizeWarnings) {
  ExpectCases({
      {"MOV [BX],5", "C6 07 05", NoError, W1},
      {"MOV [BX],FF", "C6 07 FF", NoError, W1},
      {"MOV [BX],'A'", "C6 07 41", NoError, W1},
      {"MOV [BX],100", "C7 07 00 01", NoError, W2},
      {"MOV [BX],-1", "C7 07 FF FF", NoError, W2},
      {"MOV [BX],'AB'", "C7 07 41 42", NoError, W2},
      {"MOV [1234],5", "C6 06 34 12 05", NoError, W1},
      {"MOV ES:[BX],5", "26 C6 07 05", NoError, W1},
      {"ADD [BX],5", "80 07 05", NoError, W1},
      {"ADD [BX],-1", "83 07 FF", NoError, W2},
      {"ADD [BX],FF80", "83 07 80", NoError, W2},
      {"ADD [BX],100", "81 07 00 01", NoError, W2},
      {"CMP [BX+SI+10],80", "80 78 10 80", NoError, W1},
      {"TEST [BX],5", "F6 07 05", NoError, W1},
      {"TEST [BX],1234", "F7 07 34 12", NoError, W2},
      {"INC [BX]", "FF 07", NoError, W2},
      {"DEC [BX]", "FF 0F", NoError, W2},
      {"NOT [BX]", "F7 17", NoError, W2},
      {"NEG [DI]", "F7 1D", NoError, W2},
      {"MUL [1234]", "F7 26 34 12", NoError, W2},
      {"SHL [BX],1", "D1 27", NoError, W2},
      {"SHL [BX],CL", "D3 27", NoError, W2},
      {"RCR [BP],1", "D1 5E 00", NoError, W2},
      // A register, a qualifier or the instruction gives the size: no warning.
      {"MOV [BX],AL", "88 07"},
      {"MOV AX,[BX]", "8B 07"},
      {"MOV [BX],ES", "8C 07"},
      {"MOV ES,[BX]", "8E 07"},
      {"XCHG [BX],AX", "87 07"},
      {"TEST AL,[BX]", "84 07"},
      {"MOV B[BX],5", "C6 07 05"},
      {"MOV W[BX],5", "C7 07 05 00"},
      {"INC BYTE [BX]", "FE 07"},
      {"SHL BYTE PTR [BX],1", "D0 27"},
      {"PUSH [BX]", "FF 37"},
      {"POP [BX]", "8F 07"},
      {"JMP [BX]", "FF 27"},
      {"CALL [BX]", "FF 17"},
      {"LEA AX,[BX]", "8D 07"},
      {"LES DI,WORD [BX]", "C4 3F"},
      {"LDS SI,DWORD PTR [BX]", "C5 37"},
      {"ESC 3F,B[BX]", "DF 3F"},
  });
}

TEST(EncoderStatements, Prefixes) {
  ExpectCases({
      {"REP", "F3"},
      {"REPE", "F3"},
      {"REPZ", "F3"},
      {"REPNE", "F2"},
      {"REPNZ", "F2"},
      {"LOCK", "F0"},
      {"ES:", "26"},
      {"CS:", "2E"},
      {"SS :", "36"},
      {"DS:", "3E"},
      {"REP LOCK", "F3 F0"},
      {"LOCK REP", "F0 F3"},
      {"ES: REP", "26 F3"},
      // Stored in the order written.
      {"REP ES: MOVSB", "F3 26 A4"},
      {"ES: REP MOVSB", "26 F3 A4"},
      {"LOCK ES: REP MOVSW", "F0 26 F3 A5"},
      {"REPZ CMPSB", "F3 A6"},
      {"REPNZ SCASW", "F2 AF"},
      {"LOCK XCHG [BX],AX", "F0 87 07"},
      // An override in the operand follows the prefixes written before the mnemonic.
      {"LOCK ADD ES:[BX],AX", "F0 26 01 07"},
      {"REP MOVSB", "F3 A4"},
      {"ES:MOV AX,[BX]", "26 8B 07"},
      {"CS: MOV AX,[BX]", "2E 8B 07"},
      {"DS: MOV AX,[BX]", "3E 8B 07"},
      // One of each kind.
      {"REP REP MOVSB", "", E2},
      {"REP REPNE MOVSB", "", E2},
      {"REPE REPZ", "", E2},
      {"LOCK LOCK", "", E2},
      {"ES: DS:", "", E2},
      {"ES: DS: MOVSB", "", E2},
      {"CS: MOV AX,DS:[BX]", "", E2},
  });
}

TEST(EncoderStatements, MemoryOperands) {
  ExpectCases({
      // Each register set, with no, an 8-bit and a 16-bit displacement.
      {"MOV AX,[BX+SI]", "8B 00"},
      {"MOV AX,[BX+DI]", "8B 01"},
      {"MOV AX,[BP+SI]", "8B 02"},
      {"MOV AX,[BP+DI]", "8B 03"},
      {"MOV AX,[SI]", "8B 04"},
      {"MOV AX,[DI]", "8B 05"},
      {"MOV AX,[BP]", "8B 46 00"},
      {"MOV AX,[BX]", "8B 07"},
      {"MOV CX,[BX+SI+7F]", "8B 48 7F"},
      {"MOV CX,[BP+DI-80]", "8B 4B 80"},
      {"MOV CX,[BP+2]", "8B 4E 02"},
      {"MOV CX,[DI+80]", "8B 8D 80 00"},
      {"MOV CX,[SI-81]", "8B 8C 7F FF"},
      {"MOV CX,[BX+1234]", "8B 8F 34 12"},
      {"MOV CX,[BP+1234]", "8B 8E 34 12"},
      {"MOV CX,[BX+FF80]", "8B 4F 80"},  // FF80 is -80h
      {"MOV CX,[BX+FF7F]", "8B 8F 7F FF"},
      {"MOV CX,[BX+0]", "8B 0F"},
      {"MOV CX,[BP+0]", "8B 4E 00"},
      {"MOV CX,[BX+FFFF+1]", "8B 0F"},  // wraps to no displacement
      {"MOV CX,[1234]", "8B 0E 34 12"},
      {"MOV CX,[0]", "8B 0E 00 00"},
      {"MOV CX,[7F]", "8B 0E 7F 00"},
      // Any order, any grouping, blanks around the punctuation.
      {"MOV DX,[SI+BX-2]", "8B 50 FE"},
      {"MOV DX,[BX][SI]", "8B 10"},
      {"MOV DX,[BX][SI+2]", "8B 50 02"},
      {"MOV DX,[2][BP][DI]", "8B 53 02"},
      {"MOV DX,[12+BX]", "8B 57 12"},
      {"MOV DX,[-2+BX]", "8B 57 FE"},
      {"MOV DX,[BX+2*3-1]", "8B 57 05"},
      {"MOV DX , [ BX + SI + 12 ]", "8B 50 12"},
      {"MOV\tDX,\t[BX]", "8B 17"},
      {"MOV DX,[BX+'A']", "8B 57 41"},
      // Segment overrides, written before or inside the brackets.
      {"MOV AX,ES:[BX+2]", "26 8B 47 02"},
      {"MOV AX,[ES:BX+2]", "26 8B 47 02"},
      {"MOV AX,CS:[BX]", "2E 8B 07"},
      {"MOV AX,SS:[BP]", "36 8B 46 00"},
      {"MOV AX,DS:[SI]", "3E 8B 04"},
      {"MOV AX,ES : [ BX ]", "26 8B 07"},
      {"MOV AX,[ES:BX][SI]", "26 8B 00"},
      {"MOV AX,ES:[1234]", "26 A1 34 12"},
      {"MOV [SS:BX+SI],AL", "36 88 00"},
  });
}

TEST(EncoderStatements, SizeQualifiers) {
  ExpectCases({
      {"INC BYTE PTR [BX]", "FE 07"},
      {"INC WORD PTR [BX]", "FF 07"},
      {"INC BYTE [BX]", "FE 07"},
      {"INC WORD [BX]", "FF 07"},
      {"INC B[BX]", "FE 07"},
      {"INC B [BX]", "FE 07"},
      {"INC W[BX]", "FF 07"},
      {"INC W [BX]", "FF 07"},
      {"INC B ES:[BX]", "26 FE 07"},
      {"INC BYTE PTR ES:[BX]", "26 FE 07"},
      {"INC W[ES:BX]", "26 FF 07"},
      {"JMP FAR [BX]", "FF 2F"},
      {"JMP DWORD PTR [BX]", "FF 2F"},
      {"CALL DWORD [BX+SI+4]", "FF 58 04"},
      {"CALL FAR ES:[1234]", "26 FF 1E 34 12"},
      // B is a number unless memory follows it.
      {"MOV AL,B", "B0 0B"},
      {"ADD AX,B", "83 C0 0B"},
      {"MOV AX,B+1", "B8 0C 00"},
      {"MOV AX,[B]", "A1 0B 00"},
      {"INT B", "CD 0B"},
  });
}

TEST(EncoderStatements, ConstantExpressions) {
  ExpectCases({
      {"MOV AX,1234+2*3", "B8 3A 12"},
      {"MOV AX,(1+2)*3", "B8 09 00"},
      {"MOV AX,-1", "B8 FF FF"},
      {"MOV AX,--1", "B8 01 00"},
      {"MOV AX,+5", "B8 05 00"},
      {"MOV AX,-(1+2)", "B8 FD FF"},
      {"MOV AX,-4/2", "B8 FE FF"},
      {"MOV AX,7/-2", "B8 FD FF"},  // truncated toward zero
      {"MOV AX,-7/2", "B8 FD FF"},
      {"MOV AX,8000/-1", "B8 00 80"},
      {"MOV AX,FFFF+1", "B8 00 00"},
      {"MOV AX,0-1", "B8 FF FF"},
      {"MOV AX,10*10*10*10", "B8 00 00"},
      {"MOV AX,0000FFFF", "B8 FF FF"},
      {"MOV AX,000000000000FFFF", "B8 FF FF"},  // longer than any name
      {"MOV AX,ADD", "B8 DD 0A"},               // all hex digits: a number
      {"MOV AX,'AB'", "B8 41 42"},
      {"MOV AX,\"AB\"", "B8 41 42"},
      {"MOV AL,\"'\"", "B0 27"},
      {"MOV AL,'\"'", "B0 22"},
      {"MOV AL,' '", "B0 20"},
      {"MOV AL,''''", "B0 27"},  // a doubled quote stands for that quote
      {"MOV AL,\"\"\"\"", "B0 22"},
      {"MOV AX,'A'''", "B8 41 27"},
      {"MOV AX,\"\"\"'\"", "B8 22 27"},
      {"MOV AL,'a'", "B0 61"},  // a quoted character is the byte written
      {"MOV AX,\"ab\"", "B8 61 62"},
      {"MOV AL,','", "B0 2C"},
      {"CMP AX,'A'+1", "83 F8 42"},
      {"CMP AX,'A'*2", "3D 82 00"},
      {"MOV AX, 1 + 2 * ( 3 - 1 )", "B8 05 00"},
  });
  // As deep as 80 characters can nest: signs and parentheses.
  ExpectCases({
      {"MOV AX," + std::string(72, '-') + "1", "B8 01 00"},
      {"MOV AX," + std::string(36, '(') + "1" + std::string(36, ')'), "B8 01 00"},
  });
}

TEST(EncoderStatements, ArithmeticAndLogic) {
  ExpectCases({
      {"ADD AL,BL", "00 D8"},
      {"ADD BX,CX", "01 CB"},
      {"ADD [BX],CL", "00 0F"},
      {"ADD [BX+SI],DX", "01 10"},
      {"ADD CL,[BX]", "02 0F"},
      {"ADD DX,[BX+SI]", "03 10"},
      {"ADD AL,5", "04 05"},
      {"ADD AL,-80", "04 80"},
      {"ADD AX,7F", "83 C0 7F"},
      {"ADD AX,80", "05 80 00"},
      {"ADD AX,FF80", "83 C0 80"},
      {"ADD AX,FF7F", "05 7F FF"},
      {"ADD BX,7F", "83 C3 7F"},
      {"ADD BX,80", "81 C3 80 00"},
      {"ADD BL,FF", "80 C3 FF"},
      {"OR AL,1", "0C 01"},
      {"OR SI,1234", "81 CE 34 12"},
      {"ADC AH,1", "80 D4 01"},
      {"ADC AX,-2", "83 D0 FE"},
      {"SBB AX,1234", "1D 34 12"},
      {"SBB [BX],DH", "18 37"},
      {"AND AL,0F", "24 0F"},
      {"AND WORD PTR [BP+4],FFF0", "83 66 04 F0"},
      {"SUB SP,100", "81 EC 00 01"},
      {"SUB SP,2", "83 EC 02"},
      {"XOR AX,AX", "31 C0"},
      {"XOR BYTE PTR [DI],80", "80 35 80"},
      {"CMP AL,'A'", "3C 41"},
      {"CMP AX,'AB'", "3D 41 42"},
      {"CMP CX,[1234]", "3B 0E 34 12"},
      {"TEST AL,1", "A8 01"},
      {"TEST AX,1", "A9 01 00"},
      {"TEST BL,1", "F6 C3 01"},
      {"TEST BX,1", "F7 C3 01 00"},
      {"TEST AL,BL", "84 D8"},
      {"TEST [BX],CX", "85 0F"},
      {"TEST CX,[BX]", "85 0F"},
  });
}

TEST(EncoderStatements, MovesAndExchanges) {
  ExpectCases({
      {"MOV AL,[1234]", "A0 34 12"},
      {"MOV AX,[1234]", "A1 34 12"},
      {"MOV [1234],AL", "A2 34 12"},
      {"MOV [1234],AX", "A3 34 12"},
      {"MOV BL,[1234]", "8A 1E 34 12"},
      {"MOV AL,[BX]", "8A 07"},
      {"MOV CL,AH", "88 E1"},
      {"MOV SP,BP", "89 EC"},
      {"MOV AX,ES", "8C C0"},
      {"MOV AX,CS", "8C C8"},
      {"MOV DS,AX", "8E D8"},
      {"MOV SS,[BP+2]", "8E 56 02"},
      {"MOV BH,12", "B7 12"},
      {"MOV DI,0", "BF 00 00"},
      {"MOV B[BX],12", "C6 07 12"},
      {"MOV W[1234],5678", "C7 06 34 12 78 56"},
      {"MOV W[BX+SI+1234],5678", "C7 80 34 12 78 56"},
      {"XCHG AX,AX", "90"},
      {"XCHG AX,DI", "97"},
      {"XCHG SP,AX", "94"},
      {"XCHG BX,CX", "87 D9"},
      {"XCHG CH,DL", "86 EA"},
      {"XCHG AL,[BX]", "86 07"},
      {"XCHG [BX],AL", "86 07"},
      {"XCHG [SI+2],CX", "87 4C 02"},
      {"LEA SI,[BX+SI+1234]", "8D B0 34 12"},
      {"LEA AX,[1234]", "8D 06 34 12"},
      {"LES BX,[BP]", "C4 5E 00"},
      {"LDS DX,ES:[DI]", "26 C5 15"},
      {"PUSH AX", "50"},
      {"PUSH DI", "57"},
      {"PUSH ES", "06"},
      {"PUSH CS", "0E"},
      {"PUSH SS", "16"},
      {"PUSH DS", "1E"},
      {"PUSH W[BX]", "FF 37"},
      {"PUSH [1234]", "FF 36 34 12"},
      {"POP SP", "5C"},
      {"POP ES", "07"},
      {"POP SS", "17"},
      {"POP DS", "1F"},
      {"POP WORD PTR [BX+2]", "8F 47 02"},
  });
}

TEST(EncoderStatements, OneOperandAndShifts) {
  ExpectCases({
      {"INC AX", "40"},       {"INC DI", "47"},        {"DEC SI", "4E"},
      {"INC AL", "FE C0"},    {"DEC BH", "FE CF"},     {"INC W[BX]", "FF 07"},
      {"NOT AX", "F7 D0"},    {"NEG BL", "F6 DB"},     {"MUL CL", "F6 E1"},
      {"MUL CX", "F7 E1"},    {"IMUL B[SI]", "F6 2C"}, {"DIV W[DI+2]", "F7 75 02"},
      {"IDIV BX", "F7 FB"},   {"ROL AL,1", "D0 C0"},   {"ROR AX,1", "D1 C8"},
      {"RCL BL,CL", "D2 D3"}, {"RCR BX,CL", "D3 DB"},  {"SHL AX,1", "D1 E0"},
      {"SAL AX,1", "D1 E0"},  {"SHR DX,CL", "D3 EA"},  {"SAR B[BX],1", "D0 3F"},
      {"SHL AX,01", "D1 E0"}, {"SHL AX,2-1", "D1 E0"}, {"SHL AX,0", "", E3},
      {"SHL AX,DL", "", E3},
  });
}

TEST(EncoderStatements, PortsInterruptsReturnsAndAdjustment) {
  ExpectCases({
      {"IN AL,60", "E4 60"},
      {"IN AX,FF", "E5 FF"},
      {"IN AL,DX", "EC"},
      {"IN AX,DX", "ED"},
      {"OUT 20,AL", "E6 20"},
      {"OUT 0,AX", "E7 00"},
      {"OUT DX,AL", "EE"},
      {"OUT DX,AX", "EF"},
      {"INT 21", "CD 21"},
      {"INT 03", "CC"},
      {"INT 1+2", "CC"},
      {"INT 0", "CD 00"},
      {"INT FF", "CD FF"},
      {"INTO", "CE"},
      {"IRET", "CF"},
      {"RET", "C3"},
      {"RETN", "C3"},
      {"RET 4", "C2 04 00"},
      {"RET 0", "C2 00 00"},
      {"RETF", "CB"},
      {"RETF 1234", "CA 34 12"},
      {"AAM", "D4 0A"},
      {"AAM 10", "D4 10"},
      {"AAD", "D5 0A"},
      {"AAD 7", "D5 07"},
      {"AAA", "37"},
      {"AAS", "3F"},
      {"DAA", "27"},
      {"DAS", "2F"},
      {"ESC 0,[BX]", "D8 07"},
      {"ESC 7,[BX]", "D8 3F"},
      {"ESC 8,[BX+SI+12]", "D9 40 12"},
      {"ESC 1C,AX", "DB E0"},
      {"ESC 2A,BL", "DD D3"},
      {"ESC 3F,[1234]", "DF 3E 34 12"},
      {"ESC 5,ES:[BP]", "26 D8 6E 00"},
  });
}

TEST(EncoderStatements, StringAndOneByteInstructions) {
  ExpectCases({
      {"MOVSB", "A4"}, {"MOVSW", "A5"}, {"CMPSB", "A6"}, {"CMPSW", "A7"}, {"STOSB", "AA"},
      {"STOSW", "AB"}, {"LODSB", "AC"}, {"LODSW", "AD"}, {"SCASB", "AE"}, {"SCASW", "AF"},
      {"XLAT", "D7"},  {"XLATB", "D7"}, {"CBW", "98"},   {"CWD", "99"},   {"CLC", "F8"},
      {"STC", "F9"},   {"CMC", "F5"},   {"CLI", "FA"},   {"STI", "FB"},   {"CLD", "FC"},
      {"STD", "FD"},   {"HLT", "F4"},   {"LAHF", "9F"},  {"SAHF", "9E"},  {"PUSHF", "9C"},
      {"POPF", "9D"},  {"NOP", "90"},   {"WAIT", "9B"},
  });
}

TEST(EncoderStatements, BranchesAndTheirReach) {
  ExpectCases({
      // Short reach is -80h..+7Fh from the end of the instruction (0102h here).
      {"JZ 0082", "74 80"},
      {"JZ 0081", "", E4},
      {"JZ 0181", "74 7F"},
      {"JZ 0182", "", E4},
      {"JZ SHORT 0181", "74 7F"},
      {"LOOP 0082", "E2 80"},
      {"LOOPE 0100", "E1 FE"},
      {"LOOPZ 0100", "E1 FE"},
      {"LOOPNE 0100", "E0 FE"},
      {"LOOPNZ 0100", "E0 FE"},
      {"JCXZ 0181", "E3 7F"},
      {"JMP 0082", "EB 80"},
      {"JMP 0181", "EB 7F"},
      {"JMP 0182", "E9 7F 00"},
      {"JMP 0081", "E9 7E FF"},
      {"JMP SHORT 0181", "EB 7F"},
      {"JMP SHORT 0182", "", E4},
      {"JMP NEAR 0102", "E9 FF FF"},
      {"JMP NEAR 0103", "E9 00 00"},
      {"CALL 0103", "E8 00 00"},
      {"CALL NEAR 0100", "E8 FD FF"},
      {"CALL 8080", "E8 7D 7F"},
      // Prefixes belong to the instruction: the distance counts from after all of it.
      {"CS: JMP 0103", "2E EB 00"},
      {"REP LOOP 0103", "F3 E2 00"},
      // Modulo 10000h, as the processor computes IP.
      {"JMP FFA0", "EB 8E", NoError, NoWarning, 0x0010},
      {"JZ 0010", "74 1E", NoError, NoWarning, 0xFFF0},
      {"JZ FFF0", "74 DE", NoError, NoWarning, 0x0010},
      {"CALL 0010", "E8 1D 00", NoError, NoWarning, 0xFFF0},
      {"JMP 0000", "E9 FB FE", NoError, NoWarning, 0x0102},
      {"JMP 0", "EB FE", NoError, NoWarning, 0x0000},
      {"JMP 7F81", "E9 7E 7F", NoError, NoWarning, 0x0000},
      {"JMP 8003", "E9 00 80", NoError, NoWarning, 0x0000},
      // Far and indirect.
      {"JMP 1234:5678", "EA 78 56 34 12"},
      {"JMP FAR 1234:5678", "EA 78 56 34 12"},
      {"CALL FAR 0:0", "9A 00 00 00 00"},
      {"JMP AX", "FF E0"},
      {"JMP NEAR AX", "FF E0"},
      {"JMP NEAR [BX]", "FF 27"},
      {"JMP NEAR WORD PTR [BX]", "FF 27"},
      {"JMP W[BX+SI+2]", "FF 60 02"},
      {"CALL BX", "FF D3"},
      {"CALL NEAR BX", "FF D3"},
      {"CALL [1234]", "FF 16 34 12"},
      {"CALL FAR [BX]", "FF 1F"},
      {"JMP FAR DWORD [BX]", "FF 2F"},
  });
}

TEST(EncoderStatements, EveryConditionalJumpName) {
  struct Name {
    std::string_view Mnemonic;
    std::uint8_t Opcode;
  };
  const Name names[] = {
      {"JO", 0x70},  {"JNO", 0x71}, {"JB", 0x72},  {"JC", 0x72},   {"JNAE", 0x72}, {"JAE", 0x73},
      {"JNB", 0x73}, {"JNC", 0x73}, {"JE", 0x74},  {"JZ", 0x74},   {"JNE", 0x75},  {"JNZ", 0x75},
      {"JBE", 0x76}, {"JNA", 0x76}, {"JA", 0x77},  {"JNBE", 0x77}, {"JS", 0x78},   {"JNS", 0x79},
      {"JP", 0x7A},  {"JPE", 0x7A}, {"JNP", 0x7B}, {"JPO", 0x7B},  {"JL", 0x7C},   {"JNGE", 0x7C},
      {"JGE", 0x7D}, {"JNL", 0x7D}, {"JLE", 0x7E}, {"JNG", 0x7E},  {"JG", 0x7F},   {"JNLE", 0x7F},
  };
  for (const Name& n : names) {
    std::string statement = std::string(n.Mnemonic) + " 0110";
    Encoding e = EncodeStatement(statement, 0x0100);
    ASSERT_EQ(e.Result.ErrorCode, NoError) << statement;
    EXPECT_EQ(HexBytes(e), HexBytes(std::array<std::uint8_t, 2>{n.Opcode, 0x0E}.data(), 2))
        << statement;
    EXPECT_EQ(EncodeStatement(std::string(n.Mnemonic) + " 0200", 0x0100).Result.ErrorCode,
              BranchOutOfRange)
        << n.Mnemonic;
  }
}

// Every form of the table can be reached by some statement, and adding an alias
// cannot change what the name it stands for encodes.
// The hash table finds every mnemonic and alias at its own entry, and nothing else; the entries
// themselves are checked as the table is built.
TEST(EncoderStatements, EveryMnemonicIsFoundAtItsEntry) {
  for (const MnemonicEntry& m : AllMnemonics()) EXPECT_EQ(FindMnemonic(m.Name), &m) << m.Name;
  EXPECT_EQ(FindMnemonic("MOVE"), nullptr);
  EXPECT_EQ(FindMnemonic("REP"), nullptr);
  EXPECT_EQ(FindMnemonic(""), nullptr);
}

// ---- Storing the bytes -----------------------------------------------------

constexpr std::size_t BufferSize = 0x5010;

TEST(EncoderStore, BytesGoAtTheIndexAndNowhereElse) {
  std::vector<std::uint8_t> buffer(BufferSize, 0xEE);
  LineResult r = AssembleLine("MOV AX,1234", 0x0100, buffer, 0x0100);
  EXPECT_EQ(r.ErrorCode, NoError);
  EXPECT_EQ(r.ByteCount, 3);
  EXPECT_EQ(buffer[0x00FF], 0xEE);
  EXPECT_EQ(buffer[0x0100], 0xB8);
  EXPECT_EQ(buffer[0x0101], 0x34);
  EXPECT_EQ(buffer[0x0102], 0x12);
  EXPECT_EQ(buffer[0x0103], 0xEE);
}

TEST(EncoderStore, AnErrorStoresNothingAndCountsNoBytes) {
  std::vector<std::uint8_t> buffer(BufferSize, 0xEE);
  for (std::string_view statement : {"MOV AL,BX", "JZ 0300", "FOO", "", "MOV AX,[BX"}) {
    LineResult r = AssembleLine(statement, 0x0100, buffer, 0x0100);
    EXPECT_NE(r.ErrorCode, NoError) << statement;
    EXPECT_EQ(r.ByteCount, 0) << statement;
  }
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0xEE),
            static_cast<std::ptrdiff_t>(BufferSize));
}

TEST(EncoderStore, AWarningStoresItsBytes) {
  std::vector<std::uint8_t> buffer(BufferSize, 0xEE);
  LineResult r = AssembleLine("MOV [BX],1234", 0x0200, buffer, 0x0200);
  EXPECT_EQ(r.ErrorCode, NoError);
  EXPECT_EQ(r.WarningCode, WordAssumed);
  ASSERT_EQ(r.ByteCount, 4);
  EXPECT_EQ(HexBytes(&buffer[0x0200], 5), "C7 07 34 12 EE");
}

TEST(EncoderStore, AtTheEndOfTheBufferOnlyWhatFitsIsStored) {
  std::vector<std::uint8_t> buffer(BufferSize, 0xEE);
  // Six bytes fit exactly before the end.
  LineResult fits = AssembleLine("MOV W[1234],5678", 0x500A, buffer, BufferSize - 6);
  EXPECT_EQ(fits.ErrorCode, NoError);
  EXPECT_EQ(fits.ByteCount, 6);
  EXPECT_EQ(HexBytes(&buffer[BufferSize - 6], 6), "C7 06 34 12 78 56");
  // One byte short: refused, and nothing written.
  std::vector<std::uint8_t> clean(BufferSize, 0xEE);
  for (std::size_t index : {BufferSize - 5, BufferSize - 1, BufferSize, BufferSize + 7}) {
    LineResult r = AssembleLine("MOV W[1234],5678", 0x500B, clean, index);
    EXPECT_EQ(r.ErrorCode, NoRoomForBytes) << index;
    EXPECT_EQ(r.WarningCode, NoWarning) << index;
    EXPECT_EQ(r.ByteCount, 0) << index;
  }
  // A warning whose bytes do not fit is refused as well.
  LineResult warned = AssembleLine("MOV [BX],1234", 0x500F, clean, BufferSize - 1);
  EXPECT_EQ(warned.ErrorCode, NoRoomForBytes);
  EXPECT_EQ(warned.ByteCount, 0);
  EXPECT_EQ(std::count(clean.begin(), clean.end(), 0xEE), static_cast<std::ptrdiff_t>(BufferSize));
}

TEST(EncoderStore, ReassemblyAtTheSameLocationReplacesTheBytes) {
  std::vector<std::uint8_t> buffer(BufferSize, 0);
  ASSERT_EQ(AssembleLine("JMP 8080", 0x0100, buffer, 0x0100).ByteCount, 3);
  EXPECT_EQ(HexBytes(&buffer[0x0100], 3), "E9 7D 7F");
  ASSERT_EQ(AssembleLine("JMP 0120", 0x0100, buffer, 0x0100).ByteCount, 2);
  EXPECT_EQ(HexBytes(&buffer[0x0100], 2), "EB 1E");
}

}  // namespace
}  // namespace asm88::encoder
