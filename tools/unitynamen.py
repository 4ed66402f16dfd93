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
types, aliases, enumerators of unscoped enums, the names of a structured
binding) and, in any namespace, `static`
functions and variables and non-inline const/constexpr variables (unless a
header declares the variable extern). The name alone counts, not its
namespace: a name in `stats::{anonymous}` would also hide one of the global
anonymous namespace. Operators are left out: they are chosen by their operand
types, which are the file's own.

Such a name also fails when another file declares it with external linkage
(any other name at namespace scope: a function, variable, type, alias or
enumerator) in the same namespace or one around it: a header declares
`pool::sysGruppen(int)`, and a `sysGruppen(int)` of pool's anonymous
namespace makes every call in its batch ambiguous. A using-declaration
declares its name in the namespace it stands in, a `using enum` the
enumerators of the enum (as far as the files read define it), and the names
of an inline namespace are names of the namespace around it. Besides the
library's files, the headers of the tree they include (#include "...",
beside the file or below a --quelle folder, transitively) are read, whichever
library they belong to: one namespace may span libraries. Their names all
count as external ones, declared once in every file of the batch.

A `static` function of a namespace itself fails against an external function
(or using-declaration) of its name in any other namespace too: a call whose
arguments belong to its namespace finds it by argument-dependent lookup, and
Qt's types are global, so a global one joins nearly every call of its name.
Argument-dependent lookup skips anonymous namespaces. A using-directive in a
function shows its namespace's names, from there to the end of its block,
as if declared in the nearest namespace around both: it fails when the
function uses there a name of that namespace that another file declares
with internal linkage in the function's namespace or one around it, up to
that one; a namespace alias it names stands for its target (one of a
namespace, or of the function's blocks open there: an alias of a block is
gone where the block closes, one of a lambda or of another member function
too).

What else a .cpp leaves to the files after it in a batch fails as well: a
class, enum or concept defined in two files in one namespace; a namespace,
namespace alias or type alias another file declares in the same scope as
another kind of name, or as an alias of another target (a typedef of an
unnamed class or enum names a type of its file alone); two names of one
scope in two files that cannot stand together (a function and a variable,
an enumerator and any name but itself, one of another enum or of an unnamed
one too, a type and a function, variable or enumerator, which hides the
type); a typedef of a class or enum it defines declares that class and the
enum's enumerators as well; a type named like
a namespace or namespace alias of its namespace or one around it, which
`name::` then no longer reaches; a using-directive at namespace scope, or a
`using enum` of an enum not read; a #define that no later #undef takes back.

Not covered: names of headers included with <...> (Qt, the standard
library, also those a using-directive in a function makes visible), names a
macro expands to, operators, a `using enum` in a header of an enum not read,
a name with external linkage that only a .cpp declares where it hides one of
a namespace around it (other than a type named like a namespace) or
overloads one of another file. Two aliases of one target spelled differently
(`Zeile` and `games::Zeile`) fail although they compile.

Usage: unitynamen.py [--quelle DIR]... [--depfile DEPFILE OUTPUT] [--bibliothek NAME] FILE...
                     [--bibliothek NAME FILE...]...
Each --bibliothek starts a new library; the files before the first one form a
library of their own. --depfile writes every file read as OUTPUT's
dependencies (make syntax). Exit 1 with one line per clash, naming the files.
"""
import collections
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
    "volatile", "wchar_t", "requires", "final", "override", "concept",
}
_KLASSEN = {"class", "struct", "union"}

# A declaration at namespace scope. art: "intern"; "konstant", a const variable
# of a named namespace, internal unless another file declares it extern;
# "extern_var", a variable declared extern; "extern", any other name declared
# at namespace scope; "klasse", a class, enum or concept defined outside an
# anonymous namespace (text "Klasse" or "Konzept"); "using", a using-directive
# (name: the namespace it names); "using_enum" (name: the enum, text as
# written); "enum", an enum's definition (text: its enumerators); "namespace",
# a named namespace's definition (text: its full name); "nsalias", a namespace
# alias (text: its target); "alias", a type alias or typedef (text: its type);
# "using_lokal", a using-directive in a body (name: the namespace as written,
# text: the names the body uses). The text of a name (intern, konstant, extern,
# extern_var) is its kind: "Funktion", "Variable", "Typ" (class, enum or
# alias), "Enumerator von E" ("Enumerator" of an unnamed enum) or "" (a
# using-declaration or concept, which may name anything).
# ns is a tuple of names, an anonymous or inline namespace adds none; anonym
# tells whether the declaration stands in an anonymous namespace.
Eintrag = collections.namedtuple("Eintrag", "art name zeile ns anonym text", defaults=(False, ""))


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
        self.eintraege = []  # Eintrag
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
            elif t == "inline" and i + 1 < len(toks) and toks[i + 1][0] == "namespace":
                i = self._namespace(i + 1, anonym, inline=True)
            elif t == "extern" and i + 2 < len(toks) and toks[i + 1][0] == '""' and toks[i + 2][0] == "{":
                i = self._bereich(i + 3, anonym, ende) + 1
            else:
                i = self._anweisung(i, anonym)
        return i

    def _namespace(self, i, anonym, inline=False):
        toks = self.toks
        j = i + 1
        namen = []  # (token, inline)
        while j < len(toks) and toks[j][0] not in ("{", ";", "="):
            if toks[j][0] == "inline":
                inline = True
            elif toks[j][0] != "::":
                namen.append((toks[j], inline))
                inline = False
            j += 1
        if j < len(toks) and toks[j][0] == "=" and len(namen) == 1:
            ende = _naechstes_semikolon(toks, j)
            ziel = "".join(t[0] for t in toks[j + 1:ende - 1]).lstrip(":")
            self.eintraege.append(Eintrag("nsalias", namen[0][0][0], namen[0][0][1], self.ns, anonym, ziel))
            return ende
        if j >= len(toks) or toks[j][0] != "{":  # a stray line
            return _naechstes_semikolon(toks, j)
        aussen = self.ns
        # The members of an inline namespace are members of the one around it.
        for tok, ist_inline in namen:
            # Its full name; one within an anonymous namespace is another namespace.
            voll = "::".join(self.ns + (tok[0],)) + (" (anonym)" if anonym else "")
            self.eintraege.append(Eintrag("namespace", tok[0], tok[1], self.ns, anonym and self.ns == aussen, voll))
            if not ist_inline:
                self.ns = self.ns + (tok[0],)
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
                self._lokale_usings(toks[i + 1:j - 1], anonym)
                i = j
                if i < len(toks) and toks[i][0] == ";":
                    i += 1
                    break
                erstes = _erstes_wort(kopf)
                # Declarators follow the body of a class, an enum or a typedef of either.
                if gleich or erstes in _KLASSEN or erstes in ("enum", "typedef"):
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

    def _lokale_usings(self, koerper, anonym):
        """Records each using-directive of a body (a function's, a class's, an initialiser's)
        with the names it reaches: those after it up to the end of its block."""
        # Where each block of the body closes: a lambda's, an inline member function's, a statement's.
        schluss = {}
        offen = []
        for n, t in enumerate(koerper):
            if t[0] == "{":
                offen.append(n)
            elif t[0] == "}" and offen:
                schluss[offen.pop()] = n
        # For each open block, the namespace aliases seen in it and around it: name -> target,
        # resolved through the aliases before it, so that a chain of them ends at a namespace
        # or at an alias of namespace scope. A block's own are forgotten where it closes.
        aliase = [{}]
        enden = [len(koerper)]

        def aufloesen(ziel):
            erstes, trenner, rest = ziel.partition("::")
            return aliase[-1][erstes] + trenner + rest if erstes in aliase[-1] else ziel

        for n, t in enumerate(koerper):
            if t[0] == "{":
                aliase.append(dict(aliase[-1]))
                enden.append(schluss.get(n, len(koerper)))
            elif t[0] == "}" and len(aliase) > 1:
                aliase.pop()
                enden.pop()
            elif t[0] == "namespace" and n + 2 < len(koerper) and koerper[n + 2][0] == "=":
                # The unbraced body of an if, else, loop or switch, with the labels before it,
                # is a scope that ends with the alias.
                if _ungeklammerter_koerper(koerper, n):
                    continue
                ende = _naechstes_semikolon(koerper, n + 2) - 1
                aliase[-1][koerper[n + 1][0]] = aufloesen("".join(u[0] for u in koerper[n + 3:ende]))
            elif t[0] == "using" and n + 1 < len(koerper) and koerper[n + 1][0] == "namespace":
                ende = _naechstes_semikolon(koerper, n + 2) - 1
                # As such a body it reaches nothing.
                bis = ende if _ungeklammerter_koerper(koerper, n) else enden[-1]
                namen = frozenset(u[0] for u in koerper[ende:bis] if re.fullmatch(r"[A-Za-z_]\w*", u[0]))
                # An alias of the body stands for its target (one of a namespace is resolved when checked).
                ziel = aufloesen("".join(u[0] for u in koerper[n + 2:ende]))
                self.eintraege.append(Eintrag("using_lokal", ziel, t[1], self.ns, anonym, namen))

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
        if erstes == "using":
            self._using(kopf, anonym)
            return
        if erstes in ("static_assert", "friend"):
            return
        if erstes == "concept" and len(kopf) > 1:
            self._neu(kopf[1], anonym)
            if not anonym:
                self.eintraege.append(Eintrag("klasse", kopf[1][0], kopf[1][1], self.ns, anonym, "Konzept"))
            return
        statisch = "static" in woerter
        if erstes == "typedef":
            if len(kopf) > 2 and (kopf[1][0] in _KLASSEN or kopf[1][0] == "enum") and any(t[0] == "{}" for t in kopf):
                self._typedef_mit_koerper(kopf, anonym)
            else:
                self._typedef(kopf, anonym)
            return
        rest = kopf
        if erstes in _KLASSEN or erstes == "enum":
            rest = self._klasse(kopf, anonym)
        if rest:
            self._deklaratoren(rest, anonym, statisch)

    def _using(self, kopf, anonym):
        """A using-directive, using enum, alias or using-declaration."""
        zeile = kopf[0][1]
        if len(kopf) > 1 and kopf[1][0] == "namespace":
            self.eintraege.append(Eintrag("using", "".join(t[0] for t in kopf[2:]), zeile, self.ns, anonym))
        elif len(kopf) > 2 and kopf[1][0] == "enum":
            self.eintraege.append(Eintrag("using_enum", kopf[-1][0], zeile, self.ns, anonym,
                                          "".join(t[0] for t in kopf[2:])))
        elif len(kopf) > 2 and kopf[2][0] == "=":
            self._neu(kopf[1], anonym, text="Typ")
            self._alias(kopf[1], kopf[3:], anonym)
        else:
            # A using-declaration (using platform::indexName;) declares the
            # name in this namespace, each of a list (using a::b, c::d;).
            teil = []
            for t in kopf[1:] + [(",", zeile)]:
                if t[0] != ",":
                    teil.append(t)
                elif teil and "operator" not in {u[0] for u in teil} and teil[-1][0] != ">":
                    self._neu(teil[-1], anonym, "extern")
                    teil = []

    def _alias(self, tok, typ, anonym):
        text = "".join(t[0] for t in typ).lstrip(":")
        self.eintraege.append(Eintrag("alias", tok[0], tok[1], self.ns, anonym, text))

    def _klasse(self, kopf, anonym):
        """A class or enum head (with body); returns the declarators after it."""
        k = 1
        # The enumerators of an unscoped enum are names of the enclosing scope.
        enum = kopf[0][0] == "enum"
        enumeratoren = enum
        if enumeratoren and k < len(kopf) and kopf[k][0] in _KLASSEN:
            k += 1
            enumeratoren = False
        while k < len(kopf) and kopf[k][0] == "[":
            k = _ende_klammer(kopf, k)
        koerper = next((n for n in range(k, len(kopf)) if kopf[n][0] == "{}"), None)
        name = None
        if k < len(kopf) and re.fullmatch(r"[A-Za-z_]\w*", kopf[k][0]) and kopf[k][0] not in _KEINE_NAMEN \
                and not (k + 1 < len(kopf) and kopf[k + 1][0] in ("::", "<")):
            name = kopf[k]
            self._neu(name, anonym, text="Typ")
            if koerper is not None and not anonym:
                self.eintraege.append(Eintrag("klasse", name[0], name[1], self.ns, anonym, "Klasse"))
        if koerper is None:
            # No body: a declaration of the type, or a variable of it (struct A a;).
            return kopf[k + 1:] if k + 1 < len(kopf) and kopf[k + 1][0] not in (":", "<") else []
        if enum:
            teil = kopf[koerper][2]
            namen = []
            n = 0
            while n < len(teil):
                if re.fullmatch(r"[A-Za-z_]\w*", teil[n][0]):
                    namen.append(teil[n])
                    if enumeratoren:
                        self._neu(teil[n], anonym, text=_enumerator(name))
                while n < len(teil) and teil[n][0] != ",":
                    n = _ende_klammer(teil, n) if teil[n][0] in ("(", "[", "{") else n + 1
                n += 1
            # Kept for a `using enum` of it elsewhere.
            if name is not None:
                self.eintraege.append(Eintrag("enum", name[0], name[1], self.ns, anonym, tuple(namen)))
        return kopf[koerper + 1:]

    def _typedef_mit_koerper(self, kopf, anonym):
        """typedef struct [S] { ... } T, *P;: the class or enum as defined on its own (an unnamed enum's
        enumerators too), then each declarator an alias of it; one without a name is a type of this file only."""
        koerper = next(n for n, t in enumerate(kopf) if t[0] == "{}")
        rest = self._klasse(kopf[1:], anonym)
        kopfteil = kopf[1:koerper]
        vor_basis = kopfteil[:next((n for n, t in enumerate(kopfteil) if t[0] == ":"), len(kopfteil))]
        benannt = any(re.fullmatch(r"[A-Za-z_]\w*", t[0]) and t[0] not in _KEINE_NAMEN for t in vor_basis)
        typ = vor_basis if benannt else kopfteil[:1] + [(_UNBENANNT, kopf[koerper][1])]
        teil, tiefe = [], 0
        for t in rest + [(",", 0)]:
            tiefe += (t[0] in ("(", "[")) - (t[0] in (")", "]"))
            if t[0] != "," or tiefe:
                teil.append(t)
            elif teil:
                self._typedef([kopf[0]] + typ + teil, anonym)
                teil = []

    def _typedef(self, kopf, anonym):
        tiefe = 0
        letzter = None
        for n, t in enumerate(kopf):
            if t[0] in ("(", "["):
                if tiefe == 0 and t[0] == "(" and n + 2 < len(kopf) and kopf[n + 1][0] in ("*", "&"):
                    self._neu(kopf[n + 2], anonym, text="Typ")
                    self._alias(kopf[n + 2], kopf[1:], anonym)
                    return
                tiefe += 1
            elif t[0] in (")", "]"):
                tiefe -= 1
            elif tiefe == 0 and re.fullmatch(r"[A-Za-z_]\w*", t[0]) and t[0] not in _KEINE_NAMEN:
                letzter = t
        if letzter:
            self._neu(letzter, anonym, text="Typ")
            self._alias(letzter, [t for t in kopf[1:] if t is not letzter], anonym)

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
            namen, funktion = _deklarator(teil)
            art = ("intern" if anonym or statisch else "konstant" if konstant and not funktion
                   else "extern_var" if "extern" in vorne and not funktion else "extern")
            for name in namen:
                self._neu(name, anonym, art, "Funktion" if funktion else "Variable")

    def _neu(self, tok, anonym, art=None, text=""):
        """Records a declared name; art as in Eintrag, by default intern in an anonymous namespace."""
        name = tok[0]
        if art is None:
            art = "intern" if anonym else "extern"
        if re.fullmatch(r"[A-Za-z_]\w*", name) and name not in _KEINE_NAMEN:
            self.eintraege.append(Eintrag(art, name, tok[1], self.ns, anonym, text))


def _enumerator(enum):
    """The kind of an enumerator of the enum named by token enum (None: unnamed)."""
    return f"Enumerator von {enum[0]}" if enum is not None else "Enumerator"


_BINDUNG = {"auto", "const", "volatile", "static", "thread_local", "inline", "constexpr", "&", "&&"}


def _deklarator(teil):
    """([name tokens], is a function) of one declarator: none, one, or those of a structured binding."""
    n = 0
    while n < len(teil) and teil[n][0] in _BINDUNG:
        n += 1
    if 0 < n < len(teil) and teil[n][0] == "[" and "auto" in {t[0] for t in teil[:n]}:
        ende = _ende_klammer(teil, n)
        return [t for t in teil[n + 1:ende - 1] if re.fullmatch(r"[A-Za-z_]\w*", t[0])], False
    name, funktion = _ein_deklarator(teil)
    return ([name] if name is not None else []), funktion


def _ein_deklarator(teil):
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


def _ungeklammerter_koerper(toks, n):
    """True when toks[n] begins the body of an if, else, for, while, switch or
    do that has no braces: a scope of its own, which ends at its ';'. Labels
    before it (marke:, case 1:, default:, a chain of them) belong to that body."""
    while n > 0 and toks[n - 1][0] == ":":
        n = _label_anfang(toks, n - 1)
        if n is None:
            return False
    if n == 0:
        return False
    if toks[n - 1][0] in ("else", "do"):
        return True
    if toks[n - 1][0] != ")":
        return False
    tiefe = 0
    for k in range(n - 1, -1, -1):
        if toks[k][0] == ")":
            tiefe += 1
        elif toks[k][0] == "(":
            tiefe -= 1
            if tiefe == 0:
                kopf = k - 1
                if kopf > 0 and toks[kopf][0] == "constexpr":
                    kopf -= 1
                return kopf >= 0 and toks[kopf][0] in ("if", "for", "while", "switch")
    return False


# The words that head a statement with a body: a case label's constant expression holds none.
_KOPF = {"if", "else", "for", "while", "do", "switch"}


def _label_anfang(toks, k):
    """The index where the label whose ':' is toks[k] begins (case X:, default:, name:), or None.
    Before an alias or using-directive a ':' ends nothing else: a conditional expression's, a
    bit-field's or an access specifier's never stands there."""
    # A case label: back to its keyword over the constant expression, which
    # may hold '::' and a conditional expression's ':', within the statement.
    j = k - 1
    while j >= 0 and toks[j][0] not in (";", "{", "}") and toks[j][0] not in _KOPF:
        if toks[j][0] == "case":
            return j
        j -= 1
    return k - 1 if k > 0 and re.fullmatch(r"[A-Za-z_]\w*", toks[k - 1][0]) else None


def _naechstes_semikolon(toks, j):
    while j < len(toks) and toks[j][0] != ";":
        j += 1
    return j + 1


def datei_lesen(pfad):
    with open(pfad, encoding="utf-8", errors="replace") as f:
        return Datei(f.read())


_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def _einbinden(pfad, text, quellen):
    """The files of the tree that text's #include "..." lines name: beside pfad first, then below each source folder."""
    aus = []
    for name in _INCLUDE.findall(text):
        for ordner in [os.path.dirname(pfad)] + quellen:
            kandidat = os.path.normpath(os.path.join(ordner, name))
            if os.path.isfile(kandidat):
                aus.append(kandidat)
                break
    return aus


def aufrufe(argumente):
    """(libraries [(name, [files])], source folders, (depfile, output) or None) from the command line."""
    aus = [("", [])]
    quellen = []
    depfile = None
    it = iter(argumente)
    for a in it:
        if a == "--bibliothek":
            aus.append((next(it, ""), []))
        elif a == "--quelle":
            quellen.append(next(it, "."))
        elif a == "--depfile":
            depfile = (next(it, ""), next(it, ""))
        else:
            aus[-1][1].append(a)
    return [b for b in aus if b[1]], quellen, depfile


def _anzeige(pfad):
    """The path relative to the working folder when it lies below it."""
    rel = os.path.relpath(pfad)
    return pfad if rel.startswith("..") else rel


def _ns_name(ns):
    return "::".join(ns) if ns else "global"


def _stellen(wo):
    """'file:line, ...' of {file: line}, sorted by file."""
    return ", ".join(f"{_anzeige(p)}:{z}" for p, z in sorted(wo.items()))


def _lesen(dateien, quellen):
    """{file: Datei} of the library's files and, after them, the headers of the tree they include, transitively."""
    gelesen = {}
    offen = [os.path.normpath(p) for p in dateien]
    while offen:
        pfad = offen.pop(0)
        if pfad in gelesen:
            continue
        gelesen[pfad] = datei_lesen(pfad)
        offen.extend(_einbinden(pfad, gelesen[pfad].text, quellen))
    return gelesen


# Stands for the body of a class or enum without a name in an alias target (typedef struct { ... } T;).
_UNBENANNT = "{…}"
_SORTE = {"namespace": "Namespace", "nsalias": "Namespace-Alias", "alias": "Typ-Alias"}
# The kind (see Eintrag) of a class or concept definition.
_KLASSE_ART = {"Klasse": "Typ", "Konzept": ""}


def _bibliothek_pruefen(dateien, quellen=()):
    """(clashes, every file read)."""
    fehler = []
    gelesen = _lesen(dateien, list(quellen))
    eigen = {os.path.normpath(p) for p in dateien}
    intern = {}  # name -> {file: first line}
    intern_ns = {}  # name -> {(file, namespace): line}
    extern = {}  # name -> {(file, namespace): line}
    klassen = {}  # (name, namespace) -> {file: (line, what)}
    statisch = {}  # name -> {(file, namespace): line} of static functions of a namespace itself
    funktionen = {}  # name -> {(file, namespace): line} of external functions and using-declarations
    deklarationen = []  # (file, intern or extern, Eintrag) of every name
    namensraeume = []  # (file, Eintrag) of namespaces and namespace aliases
    lokale_usings = []  # (file, Eintrag) of using-directives in bodies
    eintraege = []
    for pfad, datei in gelesen.items():
        eintraege.extend((pfad, e) for e in datei.lesen())
        if pfad in eigen and pfad.endswith(".cpp"):
            for name, zeile in datei.makros():
                fehler.append(f"Makro '{name}' ohne spaeteres #undef gilt im Batch auch in den folgenden "
                              f"Dateien: {_anzeige(pfad)}:{zeile}")
    # A `using enum` declares the enumerators of the enum it names, as far as the files read define it.
    enums = {}
    for pfad, e in eintraege:
        if e.art == "enum":
            enums.setdefault(e.name, []).append(e.text)
    for pfad, e in list(eintraege):
        if e.art != "using_enum":
            continue
        if e.name not in enums:
            if pfad in eigen and pfad.endswith(".cpp"):
                fehler.append(f"'using enum {e.text}' auf Namespace-Ebene einer .cpp-Datei gilt im Batch auch in "
                              f"den folgenden Dateien, das Enum ist nicht zu lesen: {_anzeige(pfad)}:{e.zeile}")
            continue
        for namen in enums[e.name]:
            eintraege.extend((pfad, Eintrag("extern", t[0], e.zeile, e.ns, e.anonym, _enumerator((e.name,))))
                             for t in namen)
    # A const variable defines one a header declared extern: that has external linkage.
    extern_erklaert = {(pfad, e.name, e.ns) for pfad, e in eintraege if e.art == "extern_var"}
    arten = {}  # (name, namespace, anonym) -> {file: [(kind, text, line)]}
    for pfad, e in eintraege:
        art = e.art
        if art == "konstant":
            art = "extern" if any(k[1:] == (e.name, e.ns) and k[0] != pfad for k in extern_erklaert) else "intern"
        if art == "intern" and pfad not in eigen:
            # Another library's header: one declaration in every file of the batch, as an external one.
            art = "extern"
        if art in ("intern", "extern", "extern_var", "klasse", "namespace", "nsalias", "alias"):
            arten.setdefault((e.name, e.ns, e.anonym), {}).setdefault(pfad, []).append((art, e.text, e.zeile))
        if art == "intern":
            intern.setdefault(e.name, {}).setdefault(pfad, e.zeile)
            intern_ns.setdefault(e.name, {}).setdefault((pfad, e.ns), e.zeile)
            if e.text == "Funktion" and not e.anonym:
                statisch.setdefault(e.name, {}).setdefault((pfad, e.ns), e.zeile)
        elif art in ("extern", "extern_var"):
            extern.setdefault(e.name, {}).setdefault((pfad, e.ns), e.zeile)
            if e.text in ("Funktion", ""):
                funktionen.setdefault(e.name, {}).setdefault((pfad, e.ns), e.zeile)
        if art in ("intern", "extern", "extern_var"):
            deklarationen.append((pfad, "intern" if art == "intern" else "extern", e))
        elif art in ("namespace", "nsalias"):
            namensraeume.append((pfad, e))
        elif art == "using_lokal":
            lokale_usings.append((pfad, e))
        elif art == "klasse":
            klassen.setdefault((e.name, e.ns), {}).setdefault(pfad, (e.zeile, e.text))
        elif art == "using" and pfad in eigen and pfad.endswith(".cpp"):
            fehler.append(f"'using namespace {e.name}' auf Namespace-Ebene einer .cpp-Datei gilt im Batch "
                          f"auch in den folgenden Dateien: {_anzeige(pfad)}:{e.zeile}")
    gemeldet = set()
    for name in sorted(intern):
        if len(intern[name]) > 1:
            fehler.append(f"'{name}' in mehreren Dateien einer Unity-Bibliothek: {_stellen(intern[name])}")
            gemeldet.add(name)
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
            gemeldet.add(name)
            continue
        # A static function of a namespace itself (argument-dependent lookup
        # skips anonymous namespaces) joins each call of its name in any
        # namespace whose arguments belong to its own: Qt's types are global,
        # so for a global one that is nearly every call.
        innen, aussen, orte = {}, {}, set()
        for (pi, nsi), zi in statisch.get(name, {}).items():
            for (pe, nse), ze in funktionen.get(name, {}).items():
                if pe != pi:
                    innen[pi] = min(zi, innen.get(pi, zi))
                    aussen[pe] = min(ze, aussen.get(pe, ze))
                    orte.add(_ns_name(nsi))
        if innen:
            fehler.append(f"'{name}' als static-Funktion in {_stellen(innen)} (Namespace {', '.join(sorted(orte))}) "
                          f"trifft im Batch ueber die argumentabhaengige Suche auf '{name}' mit externer Bindung "
                          f"in {_stellen(aussen)}")
            gemeldet.add(name)
    for (name, ns), wo in sorted(klassen.items()):
        if len(wo) > 1 and wo.keys() & eigen:
            was = " oder ".join(sorted({w for _, w in wo.values()}))
            fehler.append(f"'{name}' als {was} in mehreren Dateien einer Unity-Bibliothek definiert "
                          f"(Namespace {_ns_name(ns)}): {_stellen({p: z for p, (z, _) in wo.items()})}")
            gemeldet.add(name)
    fehler.extend(_arten_pruefen(arten, eigen, gemeldet))
    fehler.extend(_typ_namespace_pruefen(deklarationen, namensraeume, eigen, gemeldet))
    fehler.extend(_lokale_usings_pruefen(lokale_usings, deklarationen, intern_ns, namensraeume))
    return fehler, list(gelesen)


def _typ_namespace_pruefen(namen, namensraeume, eigen, gemeldet):
    """A type named like a namespace (or namespace alias) of its own namespace or one around it, in another file.

    From the type's namespace on, lookup finds the type before the namespace
    (or beside it, when one of them stands in an anonymous namespace), and
    `name::` no longer reaches the namespace.
    """
    fehler = []
    typen = {}  # name -> [(file, namespace, line)]
    for pfad, _, e in namen:
        if e.text == "Typ":
            typen.setdefault(e.name, []).append((pfad, e.ns, e.zeile))
    treffer = {}  # name -> ({file: line} of the types, their namespaces, {file: line} of the namespaces, their names)
    for pn, e in namensraeume:
        if e.name in gemeldet:
            continue
        for pt, nst, zt in typen.get(e.name, []):
            if pt != pn and {pt, pn} & eigen and nst[:len(e.ns)] == e.ns:
                typ, typ_ns, ns, voll = treffer.setdefault(e.name, ({}, set(), {}, set()))
                typ[pt] = min(zt, typ.get(pt, zt))
                typ_ns.add(_ns_name(nst))
                ns[pn] = min(e.zeile, ns.get(pn, e.zeile))
                voll.add("::".join(e.ns + (e.name,)))
    for name, (typ, typ_ns, ns, voll) in sorted(treffer.items()):
        fehler.append(f"'{name}' als Typ in {_stellen(typ)} (Namespace {', '.join(sorted(typ_ns))}) verdeckt im "
                      f"Batch den Namespace {', '.join(repr(v) for v in sorted(voll))} in {_stellen(ns)}")
        gemeldet.add(name)
    return fehler


def _lokale_usings_pruefen(lokale_usings, namen, intern_ns, namensraeume):
    """A using-directive in a body against the internal names of the batch's other files.

    It shows the names of its namespace as if declared in the nearest
    namespace around both it and the body: an internal name of another file
    in the body's namespace, or one around it up to that one, is then found
    beside or instead of the namespace's name of that spelling. A namespace
    alias it names stands for the alias's target.
    """
    je_ns = {}  # namespace -> {name: [file declaring it there]}
    for pfad, _, e in namen:
        je_ns.setdefault(e.ns, {}).setdefault(e.name, []).append(pfad)
    aliase = {e.ns + (e.name,): (e.ns, e.text) for _, e in namensraeume if e.art == "nsalias"}
    treffer = {}  # name -> ({file: line} internal, {file: line} using-directives, namespaces)
    for pu, e in lokale_usings:
        ziel = _namespace_finden(e.name, e.ns, je_ns, aliase)
        if ziel is None:  # a namespace of no file read (std, Qt)
            continue
        gemeinsam = 0
        while gemeinsam < min(len(ziel), len(e.ns)) and ziel[gemeinsam] == e.ns[gemeinsam]:
            gemeinsam += 1
        for name in sorted(e.text & je_ns[ziel].keys()):
            for (pi, nsi), zi in intern_ns.get(name, {}).items():
                if pi == pu or e.ns[:len(nsi)] != nsi or len(nsi) < gemeinsam:
                    continue
                if nsi == ziel and all(p == pi for p in je_ns[ziel][name]):
                    continue  # the internal name is the namespace's own
                innen, via, orte = treffer.setdefault(name, ({}, {}, set()))
                innen[pi] = min(zi, innen.get(pi, zi))
                via[pu] = min(e.zeile, via.get(pu, e.zeile))
                orte.add(_ns_name(ziel))
    fehler = []
    for name, (innen, via, orte) in sorted(treffer.items()):
        fehler.append(f"'{name}' mit interner Bindung in {_stellen(innen)} trifft im Batch auf '{name}' aus "
                      f"Namespace {', '.join(sorted(orte))}, den 'using namespace' in einer Funktion sichtbar macht: "
                      f"{_stellen(via)}")
    return fehler


def _namespace_finden(geschrieben, ns, je_ns, aliase, tiefe=0):
    """The namespace (a tuple, one of je_ns) that `geschrieben` names where namespace ns looks it up, through
    namespace aliases (aliase: full name -> (its namespace, target as written)); None for one of no file read."""
    teile = tuple(t for t in geschrieben.split("::") if t)
    # As written, relative to the namespace or one around it.
    kandidaten = [teile] if geschrieben.startswith("::") else [ns[:k] + teile for k in range(len(ns), -1, -1)]
    for k in kandidaten:
        for n in range(len(k), 0, -1):
            if k[:n] in aliase and tiefe < 8:
                alias_ns, alias_ziel = aliase[k[:n]]
                ziel = _namespace_finden("::".join((alias_ziel,) + k[n:]), alias_ns, je_ns, aliase, tiefe + 1)
                if ziel is not None:
                    return ziel
        if k in je_ns:
            return k
    return None


def _arten_pruefen(arten, eigen, gemeldet):
    """The kinds of one name in one scope in other files; adds each name it reports to gemeldet.

    A namespace or alias shares its scope with no other kind of name, nor with
    an alias of another target; a namespace alias of an anonymous namespace
    meets one of the namespace around it as well. Other names of one scope
    fail as other kinds: a function and a variable, an enumerator and any
    other name but itself (one of another enum too), a type and a function,
    variable or enumerator (which hides it from the files after).
    """
    # One kind per file and scope: a namespace, an alias (with its target) or
    # "name" (with the kinds of its declarations there, see Eintrag).
    je_ort = {}  # (name, namespace) -> [(anonym, file, kind, target, line)]
    for (name, ns, anonym), dateien in arten.items():
        for pfad, liste in dateien.items():
            besondere = [(a, t, z) for a, t, z in liste if a in _SORTE]
            art, ziel, zeile = besondere[0] if besondere else (
                "name", frozenset(_KLASSE_ART.get(t, "") if a == "klasse" else t for a, t, _ in liste),
                min(z for _, _, z in liste))
            je_ort.setdefault((name, ns), []).append((anonym, pfad, art, ziel, zeile))
    fehler = []
    for (name, ns), orte in sorted(je_ort.items()):
        if name in gemeldet:
            continue
        wo = {}
        for n, (anonym_a, pa, art_a, ziel_a, za) in enumerate(orte):
            for anonym_b, pb, art_b, ziel_b, zb in orte[n + 1:]:
                if pa == pb or not {pa, pb} & eigen:
                    continue
                if "name" == art_a == art_b and all(_vertraeglich(a, b) for a in ziel_a for b in ziel_b):
                    continue
                namespaceartig = {art_a, art_b} <= {"namespace", "nsalias"}
                if anonym_a != anonym_b and not namespaceartig:
                    continue
                # One namespace, or aliases of one target. Two names ("name") met here do not
                # stand together (two enumerators of one spelling too, whatever their enums).
                if (namespaceartig or art_a == art_b != "name") and ziel_a == ziel_b and not _unbenannt(ziel_a):
                    continue
                wo[pa] = (za, art_a, ziel_a)
                wo[pb] = (zb, art_b, ziel_b)
        if wo:
            stellen = ", ".join(f"{_anzeige(p)}:{z} ({_art_text(a, t)})" for p, (z, a, t) in sorted(wo.items()))
            fehler.append(f"'{name}' in mehreren Dateien einer Unity-Bibliothek verschieden erklaert "
                          f"(Namespace {_ns_name(ns)}): {stellen}")
            gemeldet.add(name)
    return fehler


def _unbenannt(ziel):
    """Whether an alias target names a class or enum without a name: each definition is a type of its own."""
    return isinstance(ziel, str) and _UNBENANNT in ziel


def _vertraeglich(a, b):
    """Whether two declarations of one name in one scope, of the kinds a and b (see Eintrag), compile together.

    Functions overload, variables and types may be declared again; an
    enumerator only by its own enum (a `using enum` of it); a using-declaration
    names what it names.
    """
    return not a or not b or (a == b and a != "Enumerator")


def _art_text(art, ziel):
    if art == "name":
        return ", ".join(sorted(k or "Name" for k in ziel))
    return _SORTE[art] + (" = " + ziel if art in ("nsalias", "alias") else "")


def pruefen(bibliotheken, quellen):
    """One line for each clash within one library, and the files read."""
    fehler = []
    gelesen = []
    for bibliothek, dateien in bibliotheken:
        vor = f"{bibliothek}: " if bibliothek else ""
        f, g = _bibliothek_pruefen(dateien, quellen)
        fehler.extend(vor + x for x in f)
        gelesen.extend(p for p in g if p not in gelesen)
    return fehler, gelesen


def _make_pfad(pfad):
    return re.sub(r"([ #])", r"\\\1", os.path.abspath(pfad).replace("$", "$$"))


def main():
    bibliotheken, quellen, depfile = aufrufe(sys.argv[1:])
    fehler, gelesen = pruefen(bibliotheken, quellen)
    if depfile:
        # Every file read, so that a changed header of another library checks again.
        with open(depfile[0], "w", encoding="utf-8") as f:
            f.write(_make_pfad(depfile[1]) + ": " + " \\\n  ".join(_make_pfad(p) for p in gelesen) + "\n")
    for f in fehler:
        print(f"unitynamen: {f}", file=sys.stderr)
    if fehler:
        print("unitynamen: Was eine Datei auf Namespace-Ebene erklaert, sieht im Batch auch jede andere: "
              "Namen mit interner Bindung (anonymer Namespace, static, const) muessen in ihrer Bibliothek "
              "eindeutig sein, auch gegenueber ihren Namen mit externer Bindung und denen der Header, die "
              "sie einbindet; einen davon umbenennen, ein Makro mit #undef aufheben, statt 'using namespace' "
              "(auch in einer Funktion) die Namen qualifizieren.", file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
