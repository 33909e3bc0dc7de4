// Checks asm88's TextMate grammar with VS Code's own tokenizer (vscode-textmate on
// vscode-oniguruma): that the extension's manifest names the grammar and its language, that
// every pattern compiles, and that the sources are tokenized as highlight_cases.txt says.
//
//     node check_textmate.js EXAMPLES EXTENSION VERSION
//
// EXAMPLES is the examples' folder, EXTENSION the folder of the VS Code extension, VERSION the
// version of asm88, which the extension has too. Each fault is written to standard error; the
// status is 1 when there is one.
'use strict';

const fs = require('fs');
const path = require('path');
const oniguruma = require('vscode-oniguruma');
const textmate = require('vscode-textmate');

const faults = [];

function readJson(file) {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (error) {
    faults.push(`${file}: ${error.message}`);
    return null;
  }
}

// The grammar file that the manifest names, after checking what VS Code needs of it.
function grammarOfExtension(extension, version) {
  const manifest = readJson(path.join(extension, 'package.json'));
  if (manifest === null) return null;
  if (manifest.version !== version) {
    faults.push(`package.json: the extension's version is ${manifest.version}, asm88's ${version}`);
  }
  const languages = (manifest.contributes || {}).languages || [];
  const grammars = (manifest.contributes || {}).grammars || [];
  if (languages.length !== 1 || grammars.length !== 1) {
    faults.push('package.json: one language and one grammar expected');
    return null;
  }
  const [language] = languages;
  const [grammar] = grammars;
  if (grammar.language !== language.id) {
    faults.push(`package.json: the grammar is for "${grammar.language}", not "${language.id}"`);
  }
  for (const suffix of ['.ASM', '.asm']) {
    if (!(language.extensions || []).includes(suffix)) {
      faults.push(`package.json: ${suffix} files are not given to the language`);
    }
  }
  if (language.configuration) {
    const configuration = readJson(path.join(extension, language.configuration));
    if (configuration && (configuration.comments || {}).lineComment !== ';') {
      faults.push('the language configuration does not say that ";" starts a comment');
    }
  }
  const file = path.join(extension, grammar.path);
  const raw = textmate.parseRawGrammar(fs.readFileSync(file, 'utf8'), file);
  if (raw.scopeName !== grammar.scopeName) {
    faults.push(`package.json names the scope ${grammar.scopeName}, the grammar ${raw.scopeName}`);
  }
  return raw;
}

// Every pattern, also those that no line of the sources reaches.
function checkPatterns(rule, where) {
  if (rule === null || typeof rule !== 'object') return;
  for (const [key, value] of Object.entries(rule)) {
    if (['match', 'begin', 'end'].includes(key) && typeof value === 'string') {
      try {
        new oniguruma.OnigScanner([value]).dispose();
      } catch (error) {
        faults.push(`${where}.${key}: ${error.message}`);
      }
    } else {
      checkPatterns(value, `${where}.${key}`);
    }
  }
}

// The cases by file: {line, from, text, scope, row}.
function readCases(file) {
  const cases = new Map();
  for (const row of fs.readFileSync(file, 'utf8').split('\n')) {
    if (/^\s*(#|$)/.test(row)) continue;
    const [name, where, text, , scope] = row.split('|').map((field) => field.trim());
    const [line, from = '1'] = where.split('.');
    if (!cases.has(name)) cases.set(name, []);
    cases.get(name).push({line: Number(line), from: Number(from), text, scope, row});
  }
  return cases;
}

function tokenizeFile(grammar, file) {
  let stack = textmate.INITIAL;
  return fs.readFileSync(file, 'latin1').split(/\r\n|\r|\n/).map((line) => {
    const result = grammar.tokenizeLine(line, stack);
    stack = result.ruleStack;
    return {line, tokens: result.tokens};
  });
}

async function main() {
  const [examples, extension, version] = process.argv.slice(2);
  const wasm = fs.readFileSync(require.resolve('vscode-oniguruma/release/onig.wasm'));
  await oniguruma.loadWASM(wasm.buffer.slice(wasm.byteOffset, wasm.byteOffset + wasm.byteLength));
  const raw = grammarOfExtension(extension, version);
  if (raw === null) return;
  checkPatterns(raw, 'grammar');
  const registry = new textmate.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
      createOnigString: (text) => new oniguruma.OnigString(text),
    }),
    loadGrammar: async (scopeName) => (scopeName === raw.scopeName ? raw : null),
  });
  const grammar = await registry.loadGrammar(raw.scopeName);
  for (const [name, cases] of readCases(path.join(__dirname, 'highlight_cases.txt'))) {
    const inExamples = path.join(examples, name);
    const file = fs.existsSync(inExamples) ? inExamples : path.join(__dirname, name);
    const lines = tokenizeFile(grammar, file);
    for (const c of cases) {
      const {line, tokens} = lines[c.line - 1] || {line: '', tokens: []};
      const start = line.indexOf(c.text, c.from - 1);
      if (start < 0) {
        faults.push(`${c.row}: the line has no such text: ${line}`);
        continue;
      }
      for (let i = start; i < start + c.text.length; ++i) {
        const token = tokens.find((t) => t.startIndex <= i && i < t.endIndex);
        const scope = token ? token.scopes[token.scopes.length - 1] : 'no token';
        const expected = c.scope === '-' ? raw.scopeName : c.scope;
        if (scope !== expected) {
          faults.push(`${c.row}: column ${i + 1} is ${scope}`);
          break;
        }
      }
    }
  }
}

main()
    .catch((error) => faults.push(error.stack))
    .then(() => {
      for (const fault of faults) console.error(fault);
      process.exitCode = faults.length === 0 ? 0 : 1;
    });
