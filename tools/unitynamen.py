#!/usr/bin/env python3
"""Fails when two files of one unity library declare the same name with
internal linkage at namespace scope.

A unity build compiles several files of a library as one: two such names then
meet in one translation unit. Which files share a batch depends on every file
of the library, so a clash shows only once a file is added, removed or renamed
elsewhere; and two functions of one name but other parameters do not clash at
all, they silently become overloads of each other. So the name must be unique
within the library, whatever the batches.

Counted: every name declared in an anonymous namespace (functions, variables,
types, aliases, enumerators of unscoped enums) and, in any namespace, `static`
functions and variables and non-inline const/constexpr variables (unless a
header declares the variable extern). The name alone counts, not its
namespace: a name in `stats::{anonymous}` would also hide one of the global
anonymous namespace. Operators are left out: they are chosen by their operand
types, which are the file's own.

Such a name also fails when another file of the library declares it with
external linkage (any other name at namespace scope: a function, variable,
type, alias or enumerator) in the same namespace or one around it: a header
declares `pool::sysGruppen(int)`, and a `sysGruppen(int)` of pool's anonymous
namespace makes every call in its batch ambiguous.

What else a .cpp leaves to the files after it in a batch fails as well: a
class or enum defined in two files in one namespace, a using-directive at
namespace scope, a #define that no later #undef takes back. Names of other
libraries' headers are not read.

Usage: unitynamen.py [--bibliothek NAME] FILE... [--bibliothek NAME FILE...]...
Each --bibliothek starts a new library; the files before the first one form a
library of their own. Exit 1 with one line per clash, naming the files.
"""
import os
import re
import sys

_TOKEN = re.compile(
    r"""(?P<raw>R"(?P<delim>[^()\\\s]{0,16})\((?:.|\n)*?\)(?P=delim)")
      |(?P<str>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
      |(?P<chr>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
      |(?P<kom>//[^\n]*|/\*(?:.|\n)*?\*/)
      |(?P<id>[A-Za-z_]\w*)
      |(?P<num>\.?\d(?:[\w.']|[eEpP][+-])*)
      |(?P<op>::|->|\.\.\.|[{}()\[\];,<>=:*&~.!%^|+\-/?\#])
      |(?P<ws>\s+)
    """,
    re.VERBOSE,
)

_KEINE_NAMEN = {
    "alignas", "alignof", "auto", "bool", "char", "char8_t", "char16_t", "char32_t", "class", "const",
    "consteval", "constexpr", "constinit", "decltype", "double", "enum", "explicit", "extern", "float",
    "friend", "inline", "int", "long", "mutable", "noexcept", "operator", "register", "short", "signed",
    "static", "struct", "template", "thread_local", "typename", "union", "unsigned", "using", "void",
    "volatile", "wchar_t", "requires", "final", "override",
}
_KLASSEN = {"class", "struct", "union"}


def tokens(text):
    """(token, line) pairs without comments and preprocessor lines; literals as '""'."""
    aus = []
    zeile = 1
    pos = 0
    while pos < len(text):
        m = _TOKEN.match(text, pos)
        if not m:  # a stray character: step over it
            pos += 1
            continue
        wert = m.group(0)
        if wert == "#" and not text[text.rfind("\n", 0, pos) + 1:pos].strip():
            # A preprocessor line, with its continuations.
            ende = pos
            while True:
                ende = text.find("\n", ende)
                if ende < 0 or text[ende - 1] != "\\":
                    break
                ende += 1
            ende = len(text) if ende < 0 else ende
            zeile += text.count("\n", pos, ende)
            pos = ende
            continue
        if m.lastgroup in ("raw", "delim", "str", "chr"):
            aus.append(('""', zeile))
        elif m.lastgroup not in ("ws", "kom"):
            aus.append((wert, zeile))
        zeile += wert.count("\n")
        pos = m.end()
    return aus


def _ende_klammer(toks, i):
    """Index after the bracket group that opens at toks[i] ( ( [ { )."""
    paare = {"(": ")", "[": "]", "{": "}"}
    stapel = []
    while i < len(toks):
        t = toks[i][0]
        if t in paare:
            stapel.append(paare[t])
        elif stapel and t == stapel[-1]:
            stapel.pop()
            if not stapel:
                return i + 1
        i += 1
    return i


def _ende_winkel(toks, i):
    """Index after the template argument list that opens at toks[i] (<)."""
    tiefe = 0
    while i < len(toks):
        t = toks[i][0]
        if t in ("(", "[", "{"):
            i = _ende_klammer(toks, i)
            continue
        if t == "<":
            tiefe += 1
        elif t == ">":
            tiefe -= 1
            if tiefe == 0:
                return i + 1
        elif t == ";":
            return i
        i += 1
    return i


class Datei:
    def __init__(self, text):
        self.text = text
        self.toks = tokens(text)
        # (kind, name, line, namespace). Kinds: "intern"; "konstant", a const
        # variable of a named namespace, internal unless another file declares
        # it extern; "extern_var", a variable declared extern; "extern", any
        # other name declared at namespace scope; "klasse", a class or enum
        # defined outside an anonymous namespace; "using", a using-directive
        # with the namespace it names. The namespace is a tuple of names; an
        # anonymous namespace adds none.
        self.eintraege = []
        self.ns = ()

    def lesen(self):
        self._bereich(0, anonym=False, ende=len(self.toks))
        return self.eintraege

    def makros(self):
        """(name, line) of each #define no later #undef takes back."""
        offen = {}
        for zeile, text in enumerate(self.text.splitlines(), 1):
            m = re.match(r"\s*#\s*(define|undef)\s+([A-Za-z_]\w*)", text)
            if m and m.group(1) == "define":
                offen.setdefault(m.group(2), zeile)
            elif m:
                offen.pop(m.group(2), None)
        return sorted(offen.items(), key=lambda e: e[1])

    def _bereich(self, i, anonym, ende):
        """Reads the declarations of a namespace body from toks[i] up to its '}'."""
        toks = self.toks
        while i < ende and toks[i][0] != "}":
            t = toks[i][0]
            if t == ";":
                i += 1
            elif t == "namespace":
                i = self._namespace(i, anonym)
            elif t == "extern" and i + 2 < len(toks) and toks[i + 1][0] == '""' and toks[i + 2][0] == "{":
                i = self._bereich(i + 3, anonym, ende) + 1
            else:
                i = self._anweisung(i, anonym)
        return i

    def _namespace(self, i, anonym):
        toks = self.toks
        j = i + 1
        namen = []
        while j < len(toks) and toks[j][0] not in ("{", ";", "="):
            if toks[j][0] not in ("::", "inline"):
                namen.append(toks[j][0])
            j += 1
        if j >= len(toks) or toks[j][0] != "{":  # an alias or a stray line
            return _naechstes_semikolon(toks, j)
        aussen = self.ns
        self.ns = aussen + tuple(namen)
        i = self._bereich(j + 1, anonym or not namen, len(toks)) + 1
        self.ns = aussen
        return i

    def _anweisung(self, i, anonym):
        """One declaration at namespace scope; returns the index after it."""
        toks = self.toks
        kopf = []  # its tokens, bodies as one '{}' token each (enum bodies kept)
        gleich = False
        while i < len(toks):
            t = toks[i][0]
            if t == ";":
                i += 1
                break
            if t == "}":  # end of the enclosing namespace: a macro without ';'
                break
            if t in ("(", "["):
                j = _ende_klammer(toks, i)
                kopf.extend(toks[i:j])
                i = j
                continue
            if t == "=":
                gleich = True
            if t == "{":
                j = _ende_klammer(toks, i)
                kopf.append(("{}", toks[i][1], toks[i + 1:j - 1]))
                i = j
                if i < len(toks) and toks[i][0] == ";":
                    i += 1
                    break
                erstes = _erstes_wort(kopf)
                if gleich or erstes in _KLASSEN or erstes == "enum":
                    continue
                break  # a function body ends the definition
            kopf.append(toks[i])
            i += 1
            # A macro call standing alone (Q_DECLARE_METATYPE(X)) ends without ';'.
            if (len(kopf) == 1 and re.fullmatch(r"[A-Z][A-Z0-9_]+", t) and i < len(toks)
                    and toks[i][0] == "("):
                j = _ende_klammer(toks, i)
                if j < len(toks) and toks[j][1] > toks[j - 1][1] and toks[j][0] not in (";", "{", "=", ",", ":", "->"):
                    return j
        self._namen(kopf, anonym)
        return i

    def _namen(self, kopf, anonym):
        # Leading template heads and attributes say nothing of the name.
        k = 0
        while k < len(kopf):
            if kopf[k][0] == "template" and k + 1 < len(kopf) and kopf[k + 1][0] == "<":
                k = _ende_winkel(kopf, k + 1)
            elif kopf[k][0] == "[" and k + 1 < len(kopf) and kopf[k + 1][0] == "[":
                k = _ende_klammer(kopf, k)
            else:
                break
        kopf = kopf[k:]
        if not kopf:
            return
        woerter = {t[0] for t in kopf}
        erstes = kopf[0][0]
        if erstes == "using" and len(kopf) > 1 and kopf[1][0] == "namespace":
            self.eintraege.append(("using", "".join(t[0] for t in kopf[2:]), kopf[0][1], self.ns))
            return
        if erstes in ("static_assert", "friend") or (erstes == "using" and "=" not in woerter):
            return
        statisch = "static" in woerter and erstes != "using"
        if erstes == "using":
            if len(kopf) > 1:
                self._neu(kopf[1], anonym)
            return
        if erstes == "typedef":
            self._typedef(kopf, anonym)
            return
        rest = kopf
        if erstes in _KLASSEN or erstes == "enum":
            rest = self._klasse(kopf, anonym)
        if rest:
            self._deklaratoren(rest, anonym, statisch)

    def _klasse(self, kopf, anonym):
        """A class or enum head (with body); returns the declarators after it."""
        k = 1
        # The enumerators of an unscoped enum are names of the enclosing scope.
        enumeratoren = kopf[0][0] == "enum"
        if enumeratoren and k < len(kopf) and kopf[k][0] in _KLASSEN:
            k += 1
            enumeratoren = False
        while k < len(kopf) and kopf[k][0] == "[":
            k = _ende_klammer(kopf, k)
        koerper = next((n for n in range(k, len(kopf)) if kopf[n][0] == "{}"), None)
        if k < len(kopf) and re.fullmatch(r"[A-Za-z_]\w*", kopf[k][0]) and kopf[k][0] not in _KEINE_NAMEN \
                and not (k + 1 < len(kopf) and kopf[k + 1][0] in ("::", "<")):
            self._neu(kopf[k], anonym)
            if koerper is not None and not anonym:
                self.eintraege.append(("klasse", kopf[k][0], kopf[k][1], self.ns))
        if koerper is None:
            # No body: a declaration of the type, or a variable of it (struct A a;).
            return kopf[k + 1:] if k + 1 < len(kopf) and kopf[k + 1][0] not in (":", "<") else []
        if enumeratoren:
            teil = kopf[koerper][2]
            n = 0
            while n < len(teil):
                if re.fullmatch(r"[A-Za-z_]\w*", teil[n][0]):
                    self._neu(teil[n], anonym)
                while n < len(teil) and teil[n][0] != ",":
                    n = _ende_klammer(teil, n) if teil[n][0] in ("(", "[", "{") else n + 1
                n += 1
        return kopf[koerper + 1:]

    def _typedef(self, kopf, anonym):
        tiefe = 0
        letzter = None
        for n, t in enumerate(kopf):
            if t[0] in ("(", "["):
                if tiefe == 0 and t[0] == "(" and n + 2 < len(kopf) and kopf[n + 1][0] in ("*", "&"):
                    self._neu(kopf[n + 2], anonym)
                    return
                tiefe += 1
            elif t[0] in (")", "]"):
                tiefe -= 1
            elif tiefe == 0 and re.fullmatch(r"[A-Za-z_]\w*", t[0]) and t[0] not in _KEINE_NAMEN:
                letzter = t
        if letzter:
            self._neu(letzter, anonym)

    def _deklaratoren(self, kopf, anonym, statisch):
        # Split at the commas outside brackets and template arguments.
        teile = [[]]
        n = 0
        gleich = False
        while n < len(kopf):
            t = kopf[n][0]
            if t in ("(", "["):
                j = _ende_klammer(kopf, n)
                teile[-1].extend(kopf[n:j])
                n = j
                continue
            if t == "<" and not gleich and n > 0 and re.fullmatch(r"\w+", kopf[n - 1][0]):
                j = _ende_winkel(kopf, n)
                teile[-1].extend(kopf[n:j])
                n = j
                continue
            if t == "=":
                gleich = True
            if t == ",":
                teile.append([])
                gleich = False
            else:
                teile[-1].append(kopf[n])
            n += 1
        # A function definition: what follows its parameters (a constructor's
        # member initialisers) declares nothing.
        if kopf[-1][0] == "{}" and any(t[0] == "(" for t in teile[0]):
            teile = teile[:1]
        # const from the specifiers before the first declarator, not from its parameters or value.
        vorne = set()
        for t in kopf:
            if t[0] in ("=", "(", "[", "{}"):
                break
            vorne.add(t[0])
        konstant = bool(vorne & {"const", "constexpr"}) and not vorne & {"extern", "inline"}
        for teil in teile:
            name, funktion = _deklarator(teil)
            if name is None:
                continue
            art = ("intern" if anonym or statisch else "konstant" if konstant and not funktion
                   else "extern_var" if "extern" in vorne and not funktion else "extern")
            self._neu(name, art)

    def _neu(self, tok, art):
        """Records a declared name; art as in eintraege, or True/False for intern/extern."""
        name = tok[0]
        if art is True or art is False:
            art = "intern" if art else "extern"
        if re.fullmatch(r"[A-Za-z_]\w*", name) and name not in _KEINE_NAMEN:
            self.eintraege.append((art, name, tok[1], self.ns))


def _deklarator(teil):
    """(name token, is a function) of one declarator, or (None, False)."""
    for n, t in enumerate(teil):
        if t[0] in ("=", "{}", ":"):
            return _name_vor(teil, n), False
        if t[0] == "[" and not (n + 1 < len(teil) and teil[n + 1][0] == "["):
            return _name_vor(teil, n), False
        if t[0] == "(":
            if n + 2 < len(teil) and teil[n + 1][0] in ("*", "&") and teil[n + 2][0] not in (")", "*", "&"):
                return _name_pruefen(teil, n + 2), False  # a pointer to function
            name = _name_vor(teil, n)
            return name, name is not None
    return _name_vor(teil, len(teil)), False


def _name_vor(teil, n):
    return _name_pruefen(teil, n - 1) if n > 0 else None


def _name_pruefen(teil, n):
    """teil[n] if it is a name this declaration declares."""
    t = teil[n]
    if not re.fullmatch(r"[A-Za-z_]\w*", t[0]) or t[0] in _KEINE_NAMEN:
        return None
    # A name after '::' defines what is declared elsewhere; operators have no name.
    if n > 0 and teil[n - 1][0] in ("::", "operator", "~", "."):
        return None
    return t


def _erstes_wort(kopf):
    k = 0
    while k < len(kopf):
        if kopf[k][0] == "template" and k + 1 < len(kopf) and kopf[k + 1][0] == "<":
            k = _ende_winkel(kopf, k + 1)
        else:
            return kopf[k][0]
    return None


def _naechstes_semikolon(toks, j):
    while j < len(toks) and toks[j][0] != ";":
        j += 1
    return j + 1


def datei_lesen(pfad):
    with open(pfad, encoding="utf-8", errors="replace") as f:
        return Datei(f.read())


def bibliotheken(argumente):
    """[(name, [files])] from the command line."""
    aus = [("", [])]
    it = iter(argumente)
    for a in it:
        if a == "--bibliothek":
            aus.append((next(it, ""), []))
        else:
            aus[-1][1].append(a)
    return [b for b in aus if b[1]]


def _anzeige(pfad):
    """The path relative to the working folder when it lies below it."""
    rel = os.path.relpath(pfad)
    return pfad if rel.startswith("..") else rel


def _ns_name(ns):
    return "::".join(ns) if ns else "global"


def _stellen(wo):
    """'file:line, ...' of {file: line}, sorted by file."""
    return ", ".join(f"{_anzeige(p)}:{z}" for p, z in sorted(wo.items()))


def _bibliothek_pruefen(dateien):
    fehler = []
    intern = {}  # name -> {file: first line}
    intern_ns = {}  # name -> {(file, namespace): line}
    extern = {}  # name -> {(file, namespace): line}
    klassen = {}  # (name, namespace) -> {file: line}
    eintraege = []
    for pfad in dateien:
        datei = datei_lesen(pfad)
        eintraege.extend((pfad, e) for e in datei.lesen())
        if pfad.endswith(".cpp"):
            for name, zeile in datei.makros():
                fehler.append(f"Makro '{name}' ohne spaeteres #undef gilt im Batch auch in den folgenden "
                              f"Dateien: {_anzeige(pfad)}:{zeile}")
    # A const variable defines one a header declared extern: that has external linkage.
    extern_erklaert = {(pfad, name, ns) for pfad, (art, name, _, ns) in eintraege if art == "extern_var"}
    for pfad, (art, name, zeile, ns) in eintraege:
        if art == "konstant":
            art = "extern" if any(k[1:] == (name, ns) and k[0] != pfad for k in extern_erklaert) else "intern"
        if art == "intern":
            intern.setdefault(name, {}).setdefault(pfad, zeile)
            intern_ns.setdefault(name, {}).setdefault((pfad, ns), zeile)
        elif art in ("extern", "extern_var"):
            extern.setdefault(name, {}).setdefault((pfad, ns), zeile)
        elif art == "klasse":
            klassen.setdefault((name, ns), {}).setdefault(pfad, zeile)
        elif art == "using" and pfad.endswith(".cpp"):
            fehler.append(f"'using namespace {name}' auf Namespace-Ebene einer .cpp-Datei gilt im Batch "
                          f"auch in den folgenden Dateien: {_anzeige(pfad)}:{zeile}")
    for name in sorted(intern):
        if len(intern[name]) > 1:
            fehler.append(f"'{name}' in mehreren Dateien einer Unity-Bibliothek: {_stellen(intern[name])}")
            continue
        # An internal name meets an external one of its own namespace or of
        # one around it: in a batch a call then becomes ambiguous, picks the
        # other overload or finds the internal name where the external was meant.
        innen, aussen, namespaces = {}, {}, set()
        for (pi, nsi), zi in intern_ns[name].items():
            for (pe, nse), ze in extern.get(name, {}).items():
                if pe != pi and nsi[:len(nse)] == nse:
                    innen[pi] = min(zi, innen.get(pi, zi))
                    aussen[pe] = min(ze, aussen.get(pe, ze))
                    namespaces.add(_ns_name(nse))
        if innen:
            fehler.append(f"'{name}' mit interner Bindung in {_stellen(innen)} trifft im Batch auf '{name}' "
                          f"mit externer Bindung in {_stellen(aussen)} (Namespace {', '.join(sorted(namespaces))})")
    for (name, ns), wo in sorted(klassen.items()):
        if len(wo) > 1:
            fehler.append(f"'{name}' als Klasse in mehreren Dateien einer Unity-Bibliothek definiert "
                          f"(Namespace {_ns_name(ns)}): {_stellen(wo)}")
    return fehler


def pruefen(argumente):
    """One line for each clash within one library."""
    fehler = []
    for bibliothek, dateien in bibliotheken(argumente):
        vor = f"{bibliothek}: " if bibliothek else ""
        fehler.extend(vor + f for f in _bibliothek_pruefen(dateien))
    return fehler


def main():
    fehler = pruefen(sys.argv[1:])
    for f in fehler:
        print(f"unitynamen: {f}", file=sys.stderr)
    if fehler:
        print("unitynamen: Was eine Datei auf Namespace-Ebene erklaert, sieht im Batch auch jede andere: "
              "Namen mit interner Bindung (anonymer Namespace, static, const) muessen in ihrer Bibliothek "
              "eindeutig sein, auch gegenueber ihren Namen mit externer Bindung; einen davon umbenennen, "
              "ein Makro mit #undef aufheben, 'using namespace' in die Funktion ziehen.", file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
