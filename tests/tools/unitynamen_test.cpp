/*
 * Tests a Python checker that reports names which would clash when the files of one library are
 * compiled together as one batch. The checker runs as its own process: testhilfe::python() gives
 * the interpreter and ZIFFERON_UNITYNAMEN gives the script. Each test builds its files as byte
 * strings and hands them to unitynamen. That helper writes them into a fresh temporary folder and
 * runs the script there with --bibliothek groups, adding --quelle or --depfile where a test needs
 * them. Case i is written to the folder fall<i> and checked as the library fall<i>, so each
 * expected message line is found by its 'fall<i>: ' prefix. Passing runs must exit 0 and print
 * nothing; failing runs must exit 1.
 */
#include "python.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Result of one script run. code starts at -1 and keeps that value when the process did not exit
// normally. ausgabe holds everything the process printed, standard output first and then standard
// error.
struct Lauf {
    int code = -1;
    QString ausgabe;
};

// Writes the files (path relative to a fresh folder, text) and runs the name
// check in that folder with `argumente`, the paths as given there.
Lauf unitynamen(const std::vector<std::pair<QString, QByteArray>>& dateien, const QStringList& argumente)
{
    // The folder lives until unitynamen returns, and the script has finished by then because
    // waitForFinished below has no time limit. The folder and every file written into it are
    // removed when d is destroyed.
    QTemporaryDir d;
    for (const auto& [pfad, text] : dateien) {
        // The parent folders are created first so that nested paths such as
        // fall<i>/numbers/periode.h or stats/numbers/periode.h can be opened. For a plain name
        // like a.cpp the parent is d itself, which already exists.
        QDir().mkpath(QFileInfo(d.filePath(pfad)).path());
        QFile f(d.filePath(pfad));
        // EXPECT rather than ASSERT: a file that cannot be opened is reported with its path, and
        // the loop goes on, so the run still happens with the other files.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(pfad);
        f.write(text);
    }
    QProcess p;
    // Relative paths in the arguments, such as fall0/a.cpp or '.' for --quelle, resolve against
    // the temporary folder. The expected messages name files in that same relative form.
    p.setWorkingDirectory(d.path());
    // The script path comes first, then the caller's arguments unchanged, all handed to the
    // interpreter that testhilfe::python() names.
    p.start(testhilfe::python(), QStringList{QStringLiteral(ZIFFERON_UNITYNAMEN)} + argumente);
    // -1 waits with no time limit. If the wait returns false, the failure message names the
    // interpreter and QProcess's own error text.
    EXPECT_TRUE(p.waitForFinished(-1)) << qPrintable(testhilfe::python()) << ": " << qPrintable(p.errorString());
    Lauf l;
    // Standard output and standard error are joined, so a message is found whichever stream the
    // script writes it to. The tests search for lines and never depend on their order.
    l.ausgabe = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    // A crash gives -1, which no test accepts, since every test expects 0 or 1.
    l.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return l;
}

// Two files of one library: a name both declare with internal linkage fails,
// with the name and both files in the message, and so does an internal name of
// a.cpp that b declares with external linkage in the same namespace or one
// around it (or a header of the tree b includes, of another library), a class
// or concept both define in one namespace, a namespace or alias b declares as
// another kind of name or target in a.cpp's scope, a.cpp's file-scope `using
// namespace` or `using enum` of an enum not read, or a macro a.cpp leaves
// defined; so do names of one scope that cannot stand together (a function and
// a variable, two enumerators of one name, of unnamed enums too, a type and a
// function, typedefs of two unnamed structs), a type named like a namespace
// around it (a typedef of an unnamed struct too), a `static` function that
// argument-dependent lookup joins to an external one of another namespace, and
// an internal name that a `using namespace` in a function of b.cpp meets, of a
// namespace alias too; whatever else they share passes. Each case is a library
// of its own, all in one run.
TEST(Unitynamen, EinNameMitInternerBindungInZweiDateienScheitert)
{
    // Chooses the expected message. Each value is an index into muster below, so the enumerators
    // must stay in the same order as those patterns. For example, Makro is 7 and picks the pattern
    // that starts with 'Makro'.
    enum Art { Intern, Extern, Klasse, Konzept, Verschieden, Using, UsingEnum, Makro, Adl, TypNamespace, LokalesUsing };
    // One case. a and b are the texts of the library's two files, written as fall<i>/a.cpp and
    // fall<i>/<bDatei>. Every field after name has a default, so most cases give only was, a, b
    // and name.
    struct Fall {
        const char* was;
        QByteArray a, b;
        const char* name; // nullptr: passes
        // Only read for failing cases. Passing cases that need bDatei or fremde spell out Intern
        // just to reach those later fields.
        Art art = Intern;
        // "b.h" makes the second file a header of the library, so the clash is checked between a
        // source and a header listed together. This name is also what {b} stands for in the
        // message, unless fremde is set.
        const char* bDatei = "b.cpp";
        // Headers of the tree outside the library ({fall}: the case's folder,
        // for includes from the source folder); the last one is named in the message.
        std::vector<std::pair<const char*, QByteArray>> fremde = {};
    };
    // A case's index is its number in every expected message, so it lives in fall<i> and forms the
    // library fall<i>. Cases with a name must fail and cases with nullptr must pass. The two
    // groups are run separately below.
    const Fall faelle[] = {
        {"constants of the anonymous namespace with other values",
         "namespace stats {\nnamespace {\nconst QString kZelle = QStringLiteral(\"a\");\n}\n}\n",
         "namespace stats {\n\nnamespace {\nconst int x = 1;\nconst QString kZelle = QStringLiteral(\"b;\");\n} // namespace\n}\n",
         "kZelle"},
        {"an overload pair: other parameter types do not clash in a batch, they overload",
         "namespace evaluation {\nnamespace {\nbool istQuote(int index)\n{\n    return index >= 5;\n}\n}\n}\n",
         "namespace evaluation {\nenum class QuotenWahl { A };\nnamespace {\nbool istQuote(QuotenWahl w) { return w == QuotenWahl::A; }\n}\n}\n",
         "istQuote"},
        {"static functions of a named namespace",
         "namespace draws {\nstatic int zweiZiffern(const char* p) { return p[0]; }\n}\n",
         "namespace draws {\nstatic int zweiZiffern(QChar a, QChar b)\n{\n    return a.unicode() + b.unicode();\n}\n}\n",
         "zweiZiffern"},
        {"a type and a function template",
         "namespace {\nstruct Zeile { int n; };\n}\n",
         "namespace {\ntemplate <typename T>\nT Zeile(T t) { return t; }\n}\n",
         "Zeile"},
        {"an enumerator and an alias",
         "namespace {\nenum Farbe { Rot, Gruen = 2 };\n}\n",
         "namespace {\nusing Gruen = int;\n}\n",
         "Gruen"},
        {"a const variable of a named namespace, and a variable after a comma",
         "namespace pool {\nconstexpr int kMax = 4;\n}\n",
         "namespace {\nint kMin = 0, kMax = 9;\n}\n",
         "kMax"},
        {"the name only in bodies, members, qualified definitions, strings and comments",
         "namespace stats {\nnamespace {\nconst QString kSpalte = QStringLiteral(\"kZelle\"); // kZelle\n"
         "struct Zeile { Zeile(int n); int kZelle = 0; int n_; static int teil(); };\n"
         "Zeile::Zeile(int n) : kZelle(n), n_(n) {}\n}\n"
         "int Form21::kZelle() { const int kZelle = 2; return kZelle; }\n}\n",
         "namespace stats {\nnamespace {\nconst QString kZelle = QStringLiteral(\"b\");\n/* const int kSpalte = 1; */\n"
         "int teil(int kSpalte) { return kSpalte; }\nint n_ = 0;\n}\n}\n",
         nullptr},
        {"functions of external linkage, which may overload across files",
         "namespace games {\nint zeile(int a) { return a; }\n}\n",
         "namespace games {\nint zeile(double a) { return static_cast<int>(a); }\nconstexpr int istSpiel(int s) { return s; }\n}\n",
         nullptr},
        {"overloads within one file",
         "namespace {\nint teil(int a) { return a; }\nint teil(double a) { return 1; }\n}\n",
         "namespace {\nint anderes() { return 0; }\n}\n",
         nullptr},
        {"an internal function where a header of the library declares one of that name in the namespace",
         "namespace pool {\nnamespace {\nGruppen sysGruppen(int spielArt) { return {}; }\n}\n}\n",
         "#pragma once\nnamespace pool {\nstruct Gruppen {};\nGruppen sysGruppen(int spielArt);\n}\n",
         "sysGruppen", Extern, "b.h"},
        {"a static function of a nested namespace and an external variable of the global one around it",
         "namespace stats::zahlen {\nstatic int runden(double x) { return static_cast<int>(x); }\n}\n",
         "int runden = 0;\n",
         "runden", Extern},
        {"an internal type and an enumerator of the namespace",
         "namespace games {\nnamespace {\nstruct Zeile { int n; };\n}\n}\n",
         "namespace games {\nenum Form { Spalte, Zeile };\n}\n",
         "Zeile", Extern, "b.h"},
        {"a class defined in two files in one namespace",
         "namespace pool {\nstruct Eintrag { int n; };\n}\n",
         "namespace pool {\nclass Eintrag : public QObject\n{\n    double w;\n};\n}\n",
         "Eintrag", Klasse},
        {"a file-scope using-directive in a .cpp",
         "#include <chrono>\nnamespace output {\nusing namespace std::chrono;\n}\n",
         "namespace output {\nvoid warte() { using namespace std::chrono; }\n}\n",
         "std::chrono", Using},
        {"a macro of a .cpp left defined",
         "#define ZEILE 3\n#define SPALTE 4\nint f() { return ZEILE + SPALTE; }\n#undef SPALTE\n",
         "#define SPALTE 5\n#undef SPALTE\n",
         "ZEILE", Makro},
        {"an internal function and a using-declaration of that name in its namespace",
         "namespace systems {\nnamespace {\nQString indexName(const QString& a, int n) { return a + QString::number(n); }\n}\n}\n",
         "namespace systems {\n\nusing platform::neuesLabel;\nusing platform::indexName;\n}\n",
         "indexName", Extern},
        {"an internal function and an external one of a header of another library that a header of b includes",
         "namespace stats {\nnamespace {\nconst Periode& periode()\n{\n    static Periode p;\n    return p;\n}\n}\n}\n",
         "#include \"{fall}/combinations/zweizeilen.h\"\nnamespace stats {\nint zeile() { return periode().n; }\n}\n",
         "periode", Extern, "b.cpp",
         {{"combinations/zweizeilen.h", "#pragma once\n#include \"{fall}/numbers/periode.h\"\n"},
          {"numbers/periode.h", "#pragma once\nnamespace stats {\nstruct Periode { int n; };\nconst Periode& periode();\n}\n"}}},
        {"an internal function and an external one of an inline namespace",
         "namespace core {\nnamespace {\nint runden(double x) { return static_cast<int>(x); }\n}\n}\n",
         "namespace core {\ninline namespace v2 {\nint runden(double x);\n}\n}\n",
         "runden", Extern, "b.h"},
        {"an internal function and an enumerator a `using enum` brings into the namespace",
         "namespace draws {\nnamespace {\nint Rot() { return 1; }\n}\n}\n",
         "namespace draws {\nenum class Farbe { Rot, Gruen };\nusing enum Farbe;\n}\n",
         "Rot", Extern, "b.h"},
        {"a concept defined in two files",
         "namespace pool {\ntemplate <typename T> concept Zahl = std::is_arithmetic_v<T>;\n}\n",
         "namespace pool {\ntemplate <typename T> concept Zahl = requires(T t) { t + 1; };\n}\n",
         "Zahl", Konzept},
        {"a namespace alias of one namespace and one of its anonymous namespace with other targets",
         "namespace stats {\nnamespace H = core::HelpTopic;\n}\n",
         "namespace stats {\nnamespace {\nnamespace H = platform::hilfe;\n}\n}\n",
         "H", Verschieden},
        {"type aliases of one name and other types",
         "namespace games {\nusing Zeile = std::vector<int>;\n}\n",
         "namespace games {\ntypedef QList<int> Zeile;\n}\n",
         "Zeile", Verschieden, "b.h"},
        {"a namespace and an enumerator of an unscoped enum of that name",
         "namespace evaluation {\nnamespace teile {\nint farbe();\n}\n}\n",
         "namespace evaluation {\nenum Teil { teile, ganz };\n}\n",
         "teile", Verschieden, "b.h"},
        {"a namespace and a type alias of that name",
         "namespace evaluation {\nnamespace teile {\nint farbe();\n}\n}\n",
         "namespace evaluation {\nusing teile = int;\n}\n",
         "teile", Verschieden},
        {"a namespace of the anonymous namespace and one of that name around it",
         "namespace stats {\nnamespace {\nnamespace detail {\nint zeile();\n}\n}\n}\n",
         "namespace stats {\nnamespace detail {\nint spalte();\n}\n}\n",
         "detail", Verschieden, "b.h"},
        {"a name of a structured binding",
         "namespace draws {\nnamespace {\nconst auto& [kVon, kBis] = std::pair{1, 45};\n}\n}\n",
         "namespace {\nstatic int kBis = 0;\n}\n",
         "kBis"},
        {"a file-scope `using enum` of an enum the check does not read",
         "namespace output {\nvoid f();\nusing enum Qt::AlignmentFlag;\n}\n",
         "namespace output {\nvoid g() { using enum Qt::AlignmentFlag; }\n}\n",
         "Qt::AlignmentFlag", UsingEnum},
        {"a global static function and an external one of a namespace: Qt's argument types are global, so "
         "argument-dependent lookup finds both",
         "static QScrollBar* schieberAnlegen(QWidget* eltern, const QString& name)\n{\n    return nullptr;\n}\n",
         "#pragma once\nnamespace stats {\nQScrollBar* schieberAnlegen(QWidget* eltern, const QString& name);\n}\n",
         "schieberAnlegen", Adl, "b.h"},
        {"enumerators of two enums in one namespace",
         "namespace platform {\n\nenum ProbeArt { Error };\n}\n",
         "#pragma once\nnamespace platform {\nenum MessageKind { Question = 1, Information = 2, Error = 3 };\n}\n",
         "Error", Verschieden, "b.h"},
        {"an unscoped enum of the anonymous namespace named like a namespace around it",
         "namespace stats {\nnamespace {\nenum platform { Links, Rechts };\n}\n}\n",
         "#pragma once\nnamespace platform {\nQString indexName(const QString& name, int i);\n}\n",
         "platform", TypNamespace, "b.h"},
        {"an external variable and an external function of one name",
         "namespace stats {\nQScrollBar* schieberAnlegen = nullptr;\n}\n",
         "namespace stats {\nQScrollBar* schieberAnlegen(QWidget* eltern, const QString& name)\n{\n    return nullptr;\n}\n}\n",
         "schieberAnlegen", Verschieden},
        {"a type and a function of one name in one namespace",
         "namespace stats {\nint Zeile(int n) { return n; }\n}\n",
         "#pragma once\nnamespace stats {\nstruct Zeile { int n; };\n}\n",
         "Zeile", Verschieden, "b.h"},
        {"an internal function and a name of the namespace that a using-directive in a function shows",
         "namespace {\nQString indexName(const QString& name, int i) { return name + QString::number(i); }\n}\n",
         "namespace platform {\nQString indexName(const QString& name, int i);\n}\nnamespace stats {\n"
         "QString label(int i)\n{\n    using namespace platform;\n    return indexName(QStringLiteral(\"Label9\"), i);\n}\n}\n",
         "indexName", LokalesUsing},
        {"unnamed enums of one namespace in two files with an enumerator of one name",
         "namespace games {\nenum { kProbeGrenze = 1 };\n}\n",
         "namespace games {\nenum { kProbeGrenze = 1, kProbeRand };\n}\n",
         "kProbeGrenze", Verschieden},
        {"an enumerator of an unnamed enum and a function of one name",
         "namespace games {\nenum { kProbeGrenze = 1 };\n}\n",
         "namespace games {\nint kProbeGrenze(int a) { return a; }\n}\n",
         "kProbeGrenze", Verschieden},
        {"an enumerator of an unnamed enum and a struct of one name",
         "namespace games {\nenum { kProbeGrenze = 1 };\n}\n",
         "#pragma once\nnamespace games {\nstruct kProbeGrenze { int n; };\n}\n",
         "kProbeGrenze", Verschieden, "b.h"},
        {"an enumerator of an unnamed enum a typedef names and a function of one name",
         "namespace games {\ntypedef enum { kProbeGrenze = 1 } Grenze;\n}\n",
         "namespace games {\nint kProbeGrenze(int a) { return a; }\n}\n",
         "kProbeGrenze", Verschieden},
        {"a typedef of an unnamed struct named like a namespace around it",
         "namespace stats {\n\ntypedef struct { int a; } platform;\n}\n",
         "#pragma once\nnamespace platform {\nQString indexName(const QString& name, int i);\n}\n",
         "platform", TypNamespace, "b.h"},
        {"a typedef of an unnamed struct and a variable of one name",
         "namespace stats {\ntypedef struct { int a; } Q;\n}\n",
         "namespace stats {\nint Q;\n}\n",
         "Q", Verschieden},
        {"typedefs of unnamed structs of one name: two types",
         "namespace stats {\ntypedef struct { int a; } Q;\n}\n",
         "namespace stats {\ntypedef struct { int a; } Q;\n}\n",
         "Q", Verschieden},
        {"an internal function and a name of the namespace that a using-directive in a function shows through a "
         "namespace alias",
         "namespace {\nint indexName(int i) { return i; }\n}\n",
         "namespace platform {\nint indexName(long i);\n}\nnamespace stats {\nnamespace pf = platform;\n"
         "int label(int i) {\n    using namespace pf;\n    return indexName(i);\n}\n}\n",
         "indexName", LokalesUsing},
        {"an internal function and a name of the namespace that a using-directive in a function shows through a "
         "namespace alias of the function",
         "namespace {\nint indexName(int i) { return i; }\n}\n",
         "namespace platform {\nint indexName(long i);\n}\nnamespace stats {\nint label(int i) {\n"
         "    namespace pf = platform;\n    using namespace pf;\n    return indexName(i);\n}\n}\n",
         "indexName", LokalesUsing},
        {"an internal function and a name of the namespace that a using-directive in a function shows through a "
         "chain of namespace aliases of the function",
         "namespace {\nint indexName(int i) { return i; }\n}\n",
         "namespace platform { int indexName(long i); }\nnamespace stats {\nint label(int i)\n{\n"
         "    namespace ui = platform;\n    namespace ob = ui;\n    using namespace ob;\n    return indexName(i);\n}\n}\n",
         "indexName", LokalesUsing},
        {"an internal function and a name of the namespace that a using-directive in a function shows through "
         "namespace aliases of the function that end at one of its namespace",
         "namespace {\nint indexName(int i) { return i; }\n}\n",
         "namespace platform { int indexName(long i); }\nnamespace stats {\nnamespace pf = platform;\nint label(int i) {\n"
         "    namespace ui = pf;\n    namespace ob = ui;\n    using namespace ob;\n    return indexName(i);\n}\n}\n",
         "indexName", LokalesUsing},
        {"a function of the anonymous namespace against an external one of a namespace (argument-dependent lookup "
         "skips it), using-directives in functions whose names meet no internal name around the function, a "
         "using-declaration in a function, a namespace named like a type of a namespace around it, a variable "
         "and a function each declared and defined in two files",
         "#include <QScrollBar>\nnamespace platform {\nQString indexName(const QString& name, int i);\n}\n"
         "namespace {\nQScrollBar* schieberAnlegen(QWidget* eltern, const QString& name) { return nullptr; }\n"
         "struct Periode { int n; };\n}\n"
         "namespace draws {\nnamespace {\nint Rot() { return 1; }\n}\n}\n"
         "namespace stats {\nint zeile = 0;\nQString label(int i)\n{\n    using platform::indexName;\n"
         "    return indexName(QStringLiteral(\"Label9\"), i);\n}\n}\n",
         "namespace platform {\nQString indexName(const QString& name, int i);\nint Rot();\n}\n"
         "namespace stats {\nQScrollBar* schieberAnlegen(QWidget* eltern, const QString& name);\nextern int zeile;\n"
         "namespace Periode {\nint n();\n}\n"
         "QString name(int i)\n{\n    using namespace platform;\n    return indexName(QStringLiteral(\"Label9\"), i) + "
         "QString::number(Rot());\n}\n"
         "void warte()\n{\n    using namespace std::chrono;\n}\n}\n",
         nullptr},
        {"the same using-declarations, aliases, namespace aliases and namespaces in two files, an inline namespace "
         "reopened, internal names of other namespaces than a using-declaration's, a using enum or a header of "
         "another library (its constants too), and a header not included",
         "#include \"{fall}/core/zahlen.h\"\nnamespace games {\nusing platform::indexName, platform::neuesLabel;\n"
         "using Zeile = QList<int>;\nnamespace H = core::HelpTopic;\nnamespace teile {\nint f();\n}\n"
         "inline namespace v1 {\nint g();\n}\nenum class Art { Spiel };\nusing enum Art;\n}\n"
         "namespace draws {\nnamespace {\nint kMax = 2;\nint runden(int x) { return x; }\n}\n}\n",
         "namespace games {\nusing platform::indexName;\ntypedef QList<int> Zeile;\nnamespace H = ::core::HelpTopic;\n"
         "namespace teile {\nint h();\n}\ninline namespace v1 {\nint g2();\n}\n"
         "}\nnamespace output {\nnamespace {\nint Rot() { return 0; }\nint Spiel() { return 0; }\nint kZelle = 0;\n"
         "int indexName = 0;\n}\n}\n",
         nullptr, Intern, "b.cpp",
         {{"core/nicht.h", "#pragma once\nnamespace output {\nint kZelle();\n}\n"},
          {"core/zahlen.h", "#pragma once\nnamespace core {\nconstexpr int kMax = 6;\nint runden(double x);\n"
                            "enum class Farbe { Rot };\n}\n"}}},
        {"unnamed enums of other enumerators in two files, typedefs of unnamed structs of other names (a member "
         "named like a namespace, one in a function), a struct named like the one in the function, using-directives "
         "in functions through namespace aliases whose names meet no internal name, or of a namespace not read",
         "namespace games {\nenum { kProbeUnten = 0 };\ntypedef struct { int platform; } Punkt;\n"
         "int f() { typedef struct { int a; } Zeile; return 0; }\n}\n"
         "namespace {\nint andererName(long i) { return 1; }\n}\n",
         "namespace games {\nenum { kProbeOben = 9 };\ntypedef struct { int a; } Strecke;\nstruct Zeile { int n; };\n}\n"
         "namespace platform {\nint indexName(int i);\n}\nnamespace stats {\nnamespace pf = platform;\n"
         "namespace ch = std::chrono;\nint label(int i)\n{\n    namespace pg = pf;\n    using namespace pg;\n"
         "    using namespace ch;\n    return indexName(i);\n}\n}\n",
         nullptr},
        {"internal and external names of other namespaces, the external one in the internal one's own file, "
         "a const variable defining one declared extern, classes declared twice or specialised",
         "namespace pool {\nnamespace {\nint teil(double a) { return 1; }\nstruct Zeile;\n}\nint teil(int a) { return a; }\n"
         "const QString kFehler = QStringLiteral(\"x\");\nclass Eintrag;\n}\n"
         "template <>\nstruct std::hash<pool::Eintrag> {};\nnamespace std {\ntemplate <>\nstruct hash<pool::Zeile> {};\n}\n"
         "namespace {\nint zeile() { return 0; }\n}\n",
         "#pragma once\nnamespace pool {\nextern const QString kFehler;\nclass Eintrag;\nstruct Eintrag;\n"
         "enum class Art { teil };\n}\nnamespace stats {\nint zeile();\nstruct Zeile {};\n}\n"
         "namespace std {\ntemplate <>\nstruct hash<pool::Zeile> {};\n}\n",
         nullptr, Intern, "b.h"},
    };
    // One run with the failing cases, one with the passing ones.
    for (const bool scheitert : {true, false}) {
        // Files and arguments of one run, collected over every case of the group that scheitert
        // chooses.
        std::vector<std::pair<QString, QByteArray>> dateien;
        QStringList argumente;
        for (int i = 0; i < std::ssize(faelle); ++i) {
            // Keeps a case when whether its name is set matches the group. The failing run
            // (scheitert true) takes only cases with a name; the passing run takes only those with
            // nullptr.
            if ((faelle[i].name != nullptr) != scheitert)
                continue;
            // The trailing slash lets ordner + "a.cpp" give a path such as fall3/a.cpp.
            const QString ordner = QStringLiteral("fall%1/").arg(i);
            // Takes t by value and replaces every {fall} in the copy, so faelle keeps its
            // placeholders. For case 16, "{fall}/numbers/periode.h" becomes
            // "fall16/numbers/periode.h", a path that --quelle . resolves from the temporary
            // folder.
            const auto text = [&](QByteArray t) { return t.replace("{fall}", QStringLiteral("fall%1").arg(i).toUtf8()); };
            // a.cpp is written first and the second file after it, the same order in which they
            // follow --bibliothek below.
            dateien.emplace_back(ordner + QStringLiteral("a.cpp"), text(faelle[i].a));
            dateien.emplace_back(ordner + QLatin1String(faelle[i].bDatei), text(faelle[i].b));
            // The headers of fremde are written but never named after --bibliothek, so the checker
            // can reach them only through includes, as headers of another library.
            for (const auto& [pfad, inhalt] : faelle[i].fremde)
                dateien.emplace_back(ordner + QLatin1String(pfad), text(inhalt));
            // Each case is its own --bibliothek named fall<i> and lists only a.cpp and the second
            // file. Names are never compared across cases, and every message of case i starts with
            // 'fall<i>: '.
            argumente << QStringLiteral("--bibliothek") << QStringLiteral("fall%1").arg(i) << ordner + QStringLiteral("a.cpp")
                      << ordner + QLatin1String(faelle[i].bDatei);
        }
        // As the build gives it: includes are looked up from the source folder.
        argumente << QStringLiteral("--quelle") << QStringLiteral(".");
        // One process checks every library of the group, so all failing cases are reported
        // together and each is then looked up in the joint output.
        const Lauf l = unitynamen(dateien, argumente);
        // The passing group must exit 0 and print nothing at all. A false alarm in any passing
        // case therefore fails here, with the whole output shown.
        if (!scheitert) {
            EXPECT_EQ(l.code, 0) << qPrintable(l.ausgabe);
            EXPECT_TRUE(l.ausgabe.isEmpty()) << qPrintable(l.ausgabe);
            continue;
        }
        // Exit code 1 means at least one finding. It is the same whether one case fails or all of
        // them do, so each case is checked one by one below.
        EXPECT_EQ(l.code, 1) << qPrintable(l.ausgabe);
        // The advice names no construct that breaks a batch itself (a using-directive moved into a function does).
        EXPECT_TRUE(l.ausgabe.contains(QStringLiteral("statt 'using namespace' (auch in einer Funktion) die Namen qualifizieren")))
            << qPrintable(l.ausgabe);
        // Walks all cases again and skips the passing ones by their null name. i stays the case's
        // index and matches the fall<i> it was written to.
        for (int i = 0; i < std::ssize(faelle); ++i) {
            const Fall& f = faelle[i];
            if (!f.name)
                continue;
            // {n}: the case's number, {name}: its name, {b}: its second file
            // or the last header outside the library.
            const QString muster[] = {
                QStringLiteral("'{name}' in mehreren Dateien einer Unity-Bibliothek: fall{n}/a.cpp:[0-9]+, fall{n}/{b}:[0-9]+$"),
                QStringLiteral("'{name}' mit interner Bindung in fall{n}/a.cpp:[0-9]+ trifft im Batch auf '{name}' "
                               "mit externer Bindung in fall{n}/{b}:[0-9]+ "),
                QStringLiteral("'{name}' als Klasse in mehreren Dateien einer Unity-Bibliothek definiert \\(Namespace pool\\): "
                               "fall{n}/a.cpp:2, fall{n}/{b}:2$"),
                QStringLiteral("'{name}' als Konzept in mehreren Dateien einer Unity-Bibliothek definiert \\(Namespace pool\\): "
                               "fall{n}/a.cpp:2, fall{n}/{b}:2$"),
                QStringLiteral("'{name}' in mehreren Dateien einer Unity-Bibliothek verschieden erklaert \\(Namespace [a-z]+\\): "
                               "fall{n}/a.cpp:[0-9]+ \\([^)]+\\), fall{n}/{b}:[0-9]+ \\([^)]+\\)$"),
                QStringLiteral("'using namespace {name}' auf Namespace-Ebene einer .cpp-Datei gilt im Batch auch in den "
                               "folgenden Dateien: fall{n}/a.cpp:3$"),
                QStringLiteral("'using enum {name}' auf Namespace-Ebene einer .cpp-Datei gilt im Batch auch in den "
                               "folgenden Dateien, das Enum ist nicht zu lesen: fall{n}/a.cpp:3$"),
                QStringLiteral("Makro '{name}' ohne spaeteres #undef gilt im Batch auch in den folgenden Dateien: fall{n}/a.cpp:1$"),
                QStringLiteral("'{name}' als static-Funktion in fall{n}/a.cpp:1 \\(Namespace global\\) trifft im Batch ueber "
                               "die argumentabhaengige Suche auf '{name}' mit externer Bindung in fall{n}/{b}:3$"),
                QStringLiteral("'{name}' als Typ in fall{n}/a.cpp:3 \\(Namespace stats\\) verdeckt im Batch den Namespace "
                               "'{name}' in fall{n}/{b}:2$"),
                QStringLiteral("'{name}' mit interner Bindung in fall{n}/a.cpp:2 trifft im Batch auf '{name}' aus Namespace "
                               "platform, den 'using namespace' in einer Funktion sichtbar macht: fall{n}/b.cpp:7$"),
            };
            // The file the message names second: the last header of fremde when there are any,
            // else bDatei. For case 16 this is numbers/periode.h rather than b.cpp, because the
            // external name sits in that header, which b.cpp reaches through a chain of includes.
            const char* b = f.fremde.empty() ? f.bDatei : f.fremde.back().first;
            // Builds the whole expected line: the 'unitynamen: fall<i>: ' prefix, then the pattern
            // with every {n}, {name} and {b} replaced. name and b are escaped because they may
            // hold regex characters, such as the dot of b.h. MultilineOption lets ^ and $ match at
            // each line of the joint output.
            const QRegularExpression zeile(QStringLiteral("^unitynamen: fall{n}: ")
                                               .append(muster[f.art])
                                               .replace(QStringLiteral("{n}"), QString::number(i))
                                               .replace(QStringLiteral("{name}"), QRegularExpression::escape(QLatin1String(f.name)))
                                               .replace(QStringLiteral("{b}"), QRegularExpression::escape(QLatin1String(b))),
                                           QRegularExpression::MultilineOption);
            EXPECT_TRUE(l.ausgabe.contains(zeile)) << f.was << "\n" << qPrintable(zeile.pattern()) << "\n" << qPrintable(l.ausgabe);
            // Exactly one line per failing case. The substring 'fall1: ' is not found in 'fall11:
            // ' or in paths like fall1/a.cpp, so the count sees only case 1's own prefix, and a
            // second report for the same case fails.
            EXPECT_EQ(l.ausgabe.count(QStringLiteral("fall%1: ").arg(i)), 1) << f.was << "\n" << qPrintable(l.ausgabe);
        }
    }
}

// A namespace alias or using-directive of a body holds up to the end of its
// block: one of an inner block, a lambda, another member function of the
// class or the unbraced body of an if, else, loop or switch (a scope of its
// own, with the labels before it) is gone after it, and the one around (of
// the body or of namespace scope) stands again. b.cpp calls flaggenAnlegen, which platform declares and
// a.cpp declares with internal linkage; core has no such name. A
// using-directive that reaches platform where the call stands fails, with its
// line; one that reaches core, or is closed before the call, passes.
TEST(Unitynamen, AliasUndUsingGeltenBisZumEndeIhresBlocks)
{
    // One case: the code of b.cpp inside stats, and the line of the using-directive expected in
    // its message.
    struct Fall {
        const char* was;
        QByteArray text; // b.cpp from line 4 on, in namespace stats
        int zeile;       // of the using-directive that meets a.cpp's name; 0: passes
    };
    const Fall faelle[] = {
        {"an alias of the body before, in the same block",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    using namespace ob;\n    return flaggenAnlegen(w);\n}\n",
         7},
        {"an alias of an inner block, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    { namespace ob = ::core; }\n    using namespace ob;\n"
         "    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias of an inner block does not hold after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::core;\n    { namespace ob = ::platform; }\n    using namespace ob;\n"
         "    return flaggenAnlegen(w);\n}\n",
         0},
        {"an alias of a lambda, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n"
         "    auto kern = [] { namespace ob = ::core; using namespace ob; return kernAnlegen(1); };\n"
         "    using namespace ob;\n    return flaggenAnlegen(w) + kern();\n}\n",
         8},
        {"an alias of a lambda does not hold after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::core;\n    auto kern = [] { namespace ob = ::platform; return 0; };\n"
         "    using namespace ob;\n    return flaggenAnlegen(w) + kern();\n}\n",
         0},
        {"an alias of another inline member function: the one of namespace scope stands",
         "namespace ob = ::platform;\nstruct Zeichner {\n"
         "    int kern() { namespace ob = ::core; using namespace ob; return kernAnlegen(1); }\n"
         "    int zeichnen(int w) { using namespace ob; return flaggenAnlegen(w); }\n};\n",
         7},
        {"an alias of another inline member function does not hold in the next",
         "namespace ob = ::core;\nstruct Zeichner {\n    int kern() { namespace ob = ::platform; return 0; }\n"
         "    int zeichnen(int w) { using namespace ob; return flaggenAnlegen(w); }\n};\n",
         0},
        {"nested blocks: the alias of the middle one stands after the inner one",
         "int zeichnen(int w)\n{\n    namespace ob = ::core;\n    if (w > 0) {\n        namespace ob = ::platform;\n"
         "        { namespace ob = ::core; }\n        using namespace ob;\n        return flaggenAnlegen(w);\n    }\n"
         "    return 0;\n}\n",
         10},
        {"nested blocks: an alias two blocks in does not hold after them",
         "int zeichnen(int w)\n{\n    namespace ob = ::core;\n    { { namespace ob = ::platform; } }\n    using namespace ob;\n"
         "    return flaggenAnlegen(w);\n}\n",
         0},
        {"an alias of an enclosing block",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    if (w > 0) {\n        using namespace ob;\n"
         "        return flaggenAnlegen(w);\n    }\n    return 0;\n}\n",
         8},
        {"an alias of the function a lambda in it uses",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n"
         "    auto f = [w] {\n        using namespace ob;\n        return flaggenAnlegen(w);\n    };\n    return f();\n}\n",
         8},
        {"a using-directive reaches a lambda after it",
         "int zeichnen(int w)\n{\n    using namespace ::platform;\n    auto f = [](int v) { return flaggenAnlegen(v); };\n"
         "    return f(w);\n}\n",
         6},
        {"a using-directive of an inner block does not reach a call after it",
         "int zeichnen(int w)\n{\n    { using namespace ::platform; }\n    return flaggenAnlegen(w);\n}\n",
         0},
        {"a using-directive of another inline member function does not reach a call in the next",
         "struct Zeichner {\n    int kern() { using namespace ::platform; return 0; }\n"
         "    int zeichnen(int w) { return flaggenAnlegen(w); }\n};\n",
         0},
        {"an alias as the unbraced body of an if, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    if (w) namespace ob = ::core;\n    using namespace ob;\n"
         "    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias as the unbraced body of an else, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    if (w) {} else namespace ob = ::core;\n"
         "    using namespace ob;\n    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias as the unbraced body of a for, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    for (int i = 0; i < w; ++i) namespace ob = ::core;\n"
         "    using namespace ob;\n    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias as the unbraced body of a while, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    while (w > (w - 1) * 2) namespace ob = ::core;\n"
         "    using namespace ob;\n    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias as the unbraced body of an if constexpr inside an if, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    if (w) if constexpr (true) namespace ob = ::core;\n"
         "    using namespace ob;\n    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias as the unbraced body of an if does not hold after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::core;\n    if (w) namespace ob = ::platform;\n    using namespace ob;\n"
         "    return flaggenAnlegen(w);\n}\n",
         0},
        {"a using-directive as the unbraced body of an if does not reach a call after it",
         "int zeichnen(int w)\n{\n    if (w) using namespace ::platform;\n    return flaggenAnlegen(w);\n}\n",
         0},
        {"a using-directive does not reach a call before it",
         "int zeichnen(int w)\n{\n    const int n = flaggenAnlegen(w);\n    using namespace ::platform;\n    return n;\n}\n",
         0},
        // do and switch bodies, and labels before an unbraced body: they belong to it.
        {"an alias as the unbraced body of a do, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    do namespace ob = ::core; while (w < 0);\n"
         "    using namespace ob;\n    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias as the unbraced body of a switch, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    switch (w) namespace ob = ::core;\n    using namespace ob;\n"
         "    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias after a label as the unbraced body of an if, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    if (w) marke: namespace ob = ::core;\n    using namespace ob;\n"
         "    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias after a case label as the unbraced body of a switch, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    switch (w) case 1: namespace ob = ::core;\n"
         "    using namespace ob;\n    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias after default as the unbraced body of a switch, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    switch (w) default: namespace ob = ::core;\n"
         "    using namespace ob;\n    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias after a chain of case, default and named labels as the unbraced body of a switch, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    switch (w) case 1: case 2: marke: default: namespace ob = ::core;\n"
         "    using namespace ob;\n    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias after a chain of named labels as the unbraced body of an else, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    if (w) {} else erste: zweite: namespace ob = ::core;\n"
         "    using namespace ob;\n    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias after a label as the unbraced body of a do, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    do marke: namespace ob = ::core; while (w < 0);\n"
         "    using namespace ob;\n    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias after a case label with a conditional expression as the unbraced body of a switch, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    switch (w) case sizeof(int) > 2 ? 1 : 2: namespace ob = ::core;\n"
         "    using namespace ob;\n    return flaggenAnlegen(w);\n}\n",
         8},
        {"an alias after case labels of enumerators, one qualified, as the unbraced body of a switch, gone after it",
         "int zeichnen(int w)\n{\n    enum Farbe { Rot, Gruen };\n    namespace ob = ::platform;\n"
         "    switch (w) case Rot: case Farbe::Gruen: namespace ob = ::core;\n    using namespace ob;\n"
         "    return flaggenAnlegen(w);\n}\n",
         9},
        {"an alias after a label as the unbraced body of an if in a case of a braced switch, gone after it",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    switch (w) {\n    case 1:\n"
         "        if (w > 0) marke: namespace ob = ::core;\n        using namespace ob;\n        return flaggenAnlegen(w);\n"
         "    }\n    return 0;\n}\n",
         10},
        {"a using-directive after a case label as the unbraced body of a switch does not reach a call after it",
         "int zeichnen(int w)\n{\n    switch (w) case 1: using namespace ::platform;\n    return flaggenAnlegen(w);\n}\n",
         0},
        {"a using-directive after a label as the unbraced body of an if does not reach a call after it",
         "int zeichnen(int w)\n{\n    if (w) marke: using namespace ::platform;\n    return flaggenAnlegen(w);\n}\n",
         0},
        // Look-alikes: labels in a braced block or after an unbraced body, access specifiers and bit-fields.
        {"an alias after a label in a braced block, after an unbraced if, holds",
         "int zeichnen(int w)\n{\n    namespace ob = ::core;\n    {\n        if (w) w = 1;\n"
         "        marke: namespace ob = ::platform;\n        using namespace ob;\n        return flaggenAnlegen(w);\n    }\n}\n",
         10},
        {"an alias after a label in a braced block, after an unbraced if, holds: no false alarm",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    {\n        if (w) w = 1;\n"
         "        marke: namespace ob = ::core;\n        using namespace ob;\n        return flaggenAnlegen(w);\n    }\n}\n",
         0},
        {"an alias after case labels of a braced switch holds",
         "int zeichnen(int w)\n{\n    namespace ob = ::core;\n    switch (w) {\n    case sizeof(int) > 2 ? 1 : 2:\n"
         "    default:\n        namespace ob = ::platform;\n        using namespace ob;\n        return flaggenAnlegen(w);\n    }\n}\n",
         11},
        {"an alias after case labels of a braced switch holds: no false alarm",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    switch (w) {\n    case sizeof(int) > 2 ? 1 : 2:\n"
         "    default:\n        namespace ob = ::core;\n        using namespace ob;\n        return flaggenAnlegen(w);\n    }\n}\n",
         0},
        {"an alias after a label after the unbraced body of a switch holds: no false alarm",
         "int zeichnen(int w)\n{\n    namespace ob = ::platform;\n    {\n        switch (w) case 1: w = 2;\n"
         "        marke: namespace ob = ::core;\n        using namespace ob;\n        return flaggenAnlegen(w);\n    }\n}\n",
         0},
        {"access specifiers and bit-fields of a class around a member function: its alias holds",
         "namespace ob = ::platform;\nstruct Zeichner {\npublic:\n    unsigned bits : 3;\n"
         "    int zeichnen(int w) { namespace ob = ::core; using namespace ob; return flaggenAnlegen(w); }\n"
         "private:\n    unsigned : 0;\n    unsigned rest : 5;\n};\n",
         0},
    };
    // All cases go into one run, each as its own library. JedeBibliothekFuerSich below checks that
    // libraries are compared each alone.
    std::vector<std::pair<QString, QByteArray>> dateien;
    QStringList argumente;
    for (int i = 0; i < std::ssize(faelle); ++i) {
        const QString ordner = QStringLiteral("fall%1/").arg(i);
        dateien.emplace_back(ordner + QStringLiteral("a.cpp"), "namespace {\nint flaggenAnlegen(int w) { return w; }\n}\n");
        dateien.emplace_back(ordner + QStringLiteral("b.cpp"),
                             "namespace platform { int flaggenAnlegen(long w); }\nnamespace core { int kernAnlegen(long w); }\n"
                             "namespace stats {\n" + faelle[i].text + "}\n");
        // No --quelle here: none of these files has an include.
        argumente << QStringLiteral("--bibliothek") << QStringLiteral("fall%1").arg(i) << ordner + QStringLiteral("a.cpp")
                  << ordner + QStringLiteral("b.cpp");
    }
    const Lauf l = unitynamen(dateien, argumente);
    // The whole run exits 1 because several cases expect a message. The passing cases are checked
    // by the absence of their prefix instead.
    EXPECT_EQ(l.code, 1) << qPrintable(l.ausgabe);
    for (int i = 0; i < std::ssize(faelle); ++i) {
        const Fall& f = faelle[i];
        // The trailing colon and space make this the prefix of case i's messages only. For
        // example, 'fall2: ' is not found in 'fall12: ' or in fall2/b.cpp.
        const QString vor = QStringLiteral("fall%1: ").arg(i);
        // zeile 0: the output must not contain the prefix at all, so neither this message nor any
        // other finding may name the case.
        if (f.zeile == 0) {
            EXPECT_FALSE(l.ausgabe.contains(vor)) << f.was << "\n" << qPrintable(l.ausgabe);
            continue;
        }
        // The whole line up to its newline, so the line number must be exact: b.cpp:7 would not
        // match an output of b.cpp:70. For case 0 the line ends in fall0/b.cpp:7 and a newline.
        const QString zeile = QStringLiteral("unitynamen: fall%1: 'flaggenAnlegen' mit interner Bindung in fall%1/a.cpp:2 trifft im "
                                             "Batch auf 'flaggenAnlegen' aus Namespace platform, den 'using namespace' in einer "
                                             "Funktion sichtbar macht: fall%1/b.cpp:%2\n")
                                  .arg(i)
                                  .arg(f.zeile);
        EXPECT_TRUE(l.ausgabe.contains(zeile)) << f.was << "\n" << qPrintable(zeile) << "\n" << qPrintable(l.ausgabe);
        // One line per failing case, so a using-directive must not be reported twice, for example
        // once for an inner alias and once for the outer one.
        EXPECT_EQ(l.ausgabe.count(vor), 1) << f.was << "\n" << qPrintable(l.ausgabe);
    }
}

// The libraries are checked each alone: the same name in two libraries passes,
// in the one library that has it twice it fails, with the line of each file.
TEST(Unitynamen, JedeBibliothekFuerSich)
{
    const QByteArray zelle = "namespace {\n\nconst int kZelle = 1;\n}\n";
    const std::vector<std::pair<QString, QByteArray>> dateien = {
        {QStringLiteral("stats/form21.cpp"), zelle},
        {QStringLiteral("draws/form2.cpp"), zelle},
        {QStringLiteral("pool/a.cpp"), zelle},
        {QStringLiteral("pool/sub/b.h"), "#pragma once\n#define X \\\n  kZelle\nnamespace {\nint kZelle();\n}\n"},
    };
    // zf_stats and zf_draws hold one file each. pool/a.cpp and its header are written but not
    // listed, so they are not checked in this run.
    const QStringList zweiBibliotheken = {QStringLiteral("--bibliothek"), QStringLiteral("zf_stats"),
                                          QStringLiteral("stats/form21.cpp"), QStringLiteral("--bibliothek"),
                                          QStringLiteral("zf_draws"), QStringLiteral("draws/form2.cpp")};
    // Both libraries declare kZelle, but only once each. The run must exit 0 with no output,
    // because only files of one library are compared.
    const Lauf gut = unitynamen(dateien, zweiBibliotheken);
    EXPECT_EQ(gut.code, 0) << qPrintable(gut.ausgabe);
    EXPECT_TRUE(gut.ausgabe.isEmpty()) << qPrintable(gut.ausgabe);

    // The same files and arguments, plus the library zf_pool with a.cpp and the header, the one
    // library that has kZelle twice.
    const Lauf schlecht = unitynamen(dateien, zweiBibliotheken + QStringList{QStringLiteral("--bibliothek"),
                                                                         QStringLiteral("zf_pool"), QStringLiteral("pool/a.cpp"),
                                                                         QStringLiteral("pool/sub/b.h")});
    EXPECT_EQ(schlecht.code, 1) << qPrintable(schlecht.ausgabe);
    // The message prefix is the --bibliothek name, zf_pool. The places are the paths as passed,
    // each with its line.
    EXPECT_TRUE(schlecht.ausgabe.contains(QStringLiteral("zf_pool: 'kZelle' in mehreren Dateien einer Unity-Bibliothek: "
                                                         "pool/a.cpp:3, pool/sub/b.h:5")))
        << qPrintable(schlecht.ausgabe);
    // The two libraries without a clash stay unnamed in the output, although their kZelle matches
    // pool's.
    EXPECT_FALSE(schlecht.ausgabe.contains(QStringLiteral("zf_stats"))) << qPrintable(schlecht.ausgabe);
}

// The headers of the tree a library's files include, of other libraries too,
// are read transitively and named in the depfile, so that the build checks
// again when one changes; a header none includes is not, nor <...> headers.
TEST(Unitynamen, DepfileNenntJedenGelesenenHeader)
{
    // A small tree. form29.cpp includes zweizeilen.h, which includes statistikrahmen.h, which
    // includes periode.h. form8.h is written but no file includes it, and <vector> is an
    // angle-bracket include.
    const std::vector<std::pair<QString, QByteArray>> dateien = {
        {QStringLiteral("stats/combinations/form29.cpp"),
         "#include \"stats/combinations/zweizeilen.h\"\n#include <vector>\n#include \"core/version.h\"\n"},
        {QStringLiteral("stats/combinations/zweizeilen.h"), "#pragma once\n#  include \"stats/numbers/statistikrahmen.h\"\n"},
        {QStringLiteral("stats/numbers/statistikrahmen.h"), "#pragma once\n#include \"periode.h\"\n"},
        {QStringLiteral("stats/numbers/periode.h"), "#pragma once\nnamespace stats {\nint periode();\n}\n"},
        {QStringLiteral("stats/numbers/form8.h"), "#pragma once\n"},
    };
    // A second temporary folder for the build's outputs, kept apart from the folder the files are
    // written to; its paths are absolute.
    QTemporaryDir bau;
    // The depfile and ziel are absolute paths in bau. ziel is the target the depfile names before
    // its colon.
    const QString depfile = bau.filePath(QStringLiteral("zf_stats_combinations.d"));
    const QString ziel = bau.filePath(QStringLiteral("zf_stats_combinations.geprueft"));
    // --quelle . sets the source folder, --depfile takes its file and the target, and then comes
    // one library of a .cpp and a header. The other headers can come in only through includes.
    const Lauf l = unitynamen(dateien, {QStringLiteral("--quelle"), QStringLiteral("."), QStringLiteral("--depfile"), depfile,
                                        ziel, QStringLiteral("--bibliothek"), QStringLiteral("zf_stats_combinations"),
                                        QStringLiteral("stats/combinations/form29.cpp"),
                                        QStringLiteral("stats/combinations/zweizeilen.h")});
    // This tree has no clash, so the run exits 0; what matters here is the depfile it writes.
    EXPECT_EQ(l.code, 0) << qPrintable(l.ausgabe);
    QFile f(depfile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // A Make-style rule: the target, a colon and a space, then the files that were read.
    EXPECT_TRUE(text.startsWith(ziel + QStringLiteral(": "))) << qPrintable(text);
    // Paths as the build gives them: absolute, beside the file first (periode.h).
    static const QRegularExpression pfad(QStringLiteral("(/\\S+/(stats/\\S+))"));
    QStringList gelesen;
    // Skips the target so that only the paths after it are matched; each match adds its part from
    // stats/ on.
    for (const auto& m : pfad.globalMatch(text.mid(ziel.size())))
        gelesen << m.captured(2);
    // Sorted, so the order in which the depfile lists files does not matter; the expected list is
    // sorted as well.
    gelesen.sort();
    // The two listed files plus the two headers reached only through includes, periode.h among
    // them. form8.h is absent because no file includes it.
    EXPECT_EQ(gelesen, (QStringList{QStringLiteral("stats/combinations/form29.cpp"),
                                    QStringLiteral("stats/combinations/zweizeilen.h"),
                                    QStringLiteral("stats/numbers/periode.h"),
                                    QStringLiteral("stats/numbers/statistikrahmen.h")}))
        << qPrintable(text);
}

} // namespace
