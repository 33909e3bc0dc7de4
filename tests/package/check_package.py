#!/usr/bin/env python3
"""Makes the Debian package of a build with CPack and checks it with dpkg-deb.

    check_package.py CMAKE CPACK BUILD RUN88

CMAKE and CPACK are the programs of the build, BUILD the build folder, RUN88 1 when the build
has run88, else 0.

The package must be asm88_VERSION_ARCH.deb; it must hold exactly what the installation holds
(the manual pages compressed), among them the program, its manual page, the documents and the
editors' files, and run88 with its manual page exactly when the build has it; its manual pages
must format without a warning; its programs must be stripped, and the package must depend on the
package of every shared library they need. Its Maintainer must have an address, its Description
must tell of the programs in it, and its copyright file must be in Debian's machine-readable
format. Each fault is printed; the status is 1 when there is one.
"""

import glob
import gzip
import os
import re
import subprocess
import sys
import tempfile

faults = []


def run(command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options).stdout


def files_under(root):
    """The files and links under root, as paths relative to it."""
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def is_manual_page(path):
    return re.search(r"/man/man[^/]*/[^/]+$", path) is not None


def is_elf(path):
    with open(path, "rb") as f:
        return f.read(4) == b"\x7fELF"


def package_of(library):
    """The Debian package that holds a library, by its path (Debian 12 keeps /lib and /usr/lib
    as one, and dpkg knows each file by one of the two names)."""
    real = os.path.realpath(library)
    candidates = {library, real}
    for path in list(candidates):
        candidates.add(path[4:] if path.startswith("/usr/") else "/usr" + path)
    for path in sorted(candidates):
        result = subprocess.run(["dpkg-query", "-S", path], capture_output=True, text=True)
        if result.returncode == 0:
            return result.stdout.split(":")[0].strip()
    return None


def needed_libraries(program):
    """The shared libraries a program needs, each with the path it is found at."""
    dynamic = run(["readelf", "-d", program])
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)
    if not needed:
        return {}
    paths = {}
    for line in run(["ldd", program]).splitlines():
        found = re.match(r"\s*(\S+) => (\S+)", line)
        if found:
            paths[found.group(1)] = found.group(2)
    return {name: paths.get(name) for name in needed}


def check_fields(deb, name):
    fields = {}
    for field in ("Package", "Version", "Architecture", "Maintainer", "Description", "Depends"):
        fields[field] = run(["dpkg-deb", "--field", deb, field]).strip()
    architecture = run(["dpkg", "--print-architecture"]).strip()
    if fields["Package"] != "asm88" or fields["Architecture"] != architecture:
        faults.append(f"the package is {fields['Package']} for {fields['Architecture']}, "
                      f"not asm88 for {architecture}")
    if name != f"asm88_{fields['Version']}_{architecture}.deb":
        faults.append(f"the package file is {name}, "
                      f"not asm88_{fields['Version']}_{architecture}.deb")
    for field in ("Version", "Maintainer", "Description"):
        if not fields[field]:
            faults.append(f"the package has no {field}")
    if not re.fullmatch(r"[^<>]*\S <[^<>@\s]+@[^<>@\s]+\.[^<>@\s]+>", fields["Maintainer"]):
        faults.append(f"the Maintainer is not NAME <ADDRESS>: {fields['Maintainer']}")
    return fields


def check_description(description, has_run88):
    """The description tells of each program in the package."""
    for program, packaged in (("asm88", True), ("run88", has_run88)):
        if packaged and program not in description:
            faults.append(f"the package Description does not tell of {program}")
    if not has_run88 and "run88" in description:
        faults.append("the package Description tells of run88, but the build has no run88")


def check_copyright(root):
    """The copyright file in Debian's machine-readable format: a header naming asm88, and a
    paragraph for the files with their copyright and licence."""
    path = os.path.join(root, "usr/share/doc/asm88/copyright")
    if not os.path.isfile(path):
        faults.append("the package has no usr/share/doc/asm88/copyright")
        return
    with open(path, encoding="utf-8") as f:
        paragraphs = [p for p in re.split(r"\n\s*\n", f.read()) if p.strip()]
    parsed = []
    for paragraph in paragraphs:
        fields = {}
        for line in paragraph.splitlines():
            if line[:1] in (" ", "\t"):
                continue
            name, colon, value = line.partition(":")
            if not colon:
                faults.append(f"the copyright file has a line that is no field: {line}")
            fields[name] = value.strip()
        parsed.append(fields)
    header = parsed[0] if parsed else {}
    if header.get("Format") != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/":
        faults.append("the copyright file does not begin with the Format of copyright-format 1.0")
    if header.get("Upstream-Name") != "asm88":
        faults.append("the copyright file does not name asm88 as Upstream-Name")
    files = [p for p in parsed[1:] if "Files" in p]
    if not any(p["Files"] == "*" for p in files):
        faults.append("the copyright file has no paragraph for Files: *")
    for p in files:
        for field in ("Copyright", "License"):
            if not p.get(field):
                faults.append(f"the copyright paragraph for Files: {p['Files']} has no {field}")


def check_contents(cmake, build, root, has_run88):
    """The package holds what the installation holds, and the files a user looks for."""
    with tempfile.TemporaryDirectory() as installed:
        run([cmake, "--install", build, "--prefix", "/usr"],
            env=dict(os.environ, DESTDIR=installed))
        expected = {path + ".gz" if is_manual_page(path) else path
                    for path in files_under(installed)}
    packaged = files_under(root)
    for path in sorted(expected - packaged):
        faults.append(f"installed but not in the package: {path}")
    for path in sorted(packaged - expected):
        faults.append(f"in the package but not installed: {path}")

    wanted = ["usr/bin/asm88", "usr/share/man/man1/asm88.1.gz",
              "usr/share/vim/vimfiles/syntax/asm88.vim",
              "usr/share/vim/vimfiles/ftdetect/asm88.vim",
              "usr/share/asm88/editors/vscode/package.json",
              "usr/share/asm88/editors/vscode/syntaxes/asm88.tmLanguage.json",
              "usr/share/asm88/editors/textmate/asm88.tmLanguage",
              "usr/share/doc/asm88/instruction-forms.md",
              "usr/share/doc/asm88/language.md", "usr/share/doc/asm88/messages.md"]
    run88 = ["usr/bin/run88", "usr/share/man/man1/run88.1.gz", "usr/share/doc/asm88/run88.md"]
    for path in wanted + (run88 if has_run88 else []):
        if path not in packaged:
            faults.append(f"the package has no {path}")
    if not has_run88:
        for path in run88:
            if path in packaged:
                faults.append(f"the package has {path}, but the build has no run88")
    return packaged


def check_manual_pages(root, packaged):
    """Each page formats without a warning and names the documents where the package puts
    them."""
    for path in sorted(p for p in packaged if is_manual_page(p)):
        with gzip.open(os.path.join(root, path), "rb") as f:
            page = f.read()
        if b"/usr/share/doc/asm88" not in page or b"/usr/local/" in page:
            faults.append(f"{path} does not name the documents in /usr/share/doc/asm88")
        warnings = subprocess.run(["groff", "-man", "-ww", "-z"], input=page,
                                  capture_output=True).stderr
        if warnings:
            faults.append(f"{path} formats with warnings:\n" + warnings.decode(errors="replace"))


def check_programs(root, packaged, depends):
    depended = {re.split(r"[\s(]", alternative.strip())[0]
                for entry in depends.split(",") if entry.strip()
                for alternative in entry.split("|")}
    for path in sorted(packaged):
        program = os.path.join(root, path)
        if os.path.islink(program) or not is_elf(program):
            continue
        if ".symtab" in run(["readelf", "-S", "-W", program]):
            faults.append(f"{path} is not stripped")
        for library, found in needed_libraries(program).items():
            package = package_of(found) if found else None
            if package is None:
                faults.append(f"{path} needs {library}, which no Debian package holds here")
            elif package not in depended:
                faults.append(f"{path} needs {library} of {package}, but the package depends "
                              f"on: {depends or 'nothing'}")


def main():
    cmake, cpack, build = sys.argv[1], sys.argv[2], os.path.abspath(sys.argv[3])
    has_run88 = sys.argv[4] == "1"
    with tempfile.TemporaryDirectory() as work:
        made = subprocess.run([cpack, "-G", "DEB", "-B", work, "--config",
                               os.path.join(build, "CPackConfig.cmake")],
                              cwd=build, capture_output=True, text=True)
        debs = glob.glob(os.path.join(work, "*.deb"))
        if made.returncode != 0 or len(debs) != 1:
            print(made.stdout + made.stderr)
            print("check_package: cpack made no package")
            return 1
        deb = debs[0]
        fields = check_fields(deb, os.path.basename(deb))
        root = os.path.join(work, "root")
        run(["dpkg-deb", "--extract", deb, root])
        packaged = check_contents(cmake, build, root, has_run88)
        check_description(fields["Description"], has_run88)
        check_copyright(root)
        check_manual_pages(root, packaged)
        check_programs(root, packaged, fields["Depends"])
    for fault in faults:
        print("check_package: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
