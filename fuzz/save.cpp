// Fuzz target: open, commit and save of arbitrary save-game files.
//
// Each input becomes a variables file and a tree file (any length from 0 to
// 200,000, any bytes) in a folder of our own, and the document opens the
// variables file, lets its view commit eight values and saves, as the
// program does. Afterwards:
//   - an open that fails has said so and changed nothing;
//   - an open that succeeds says nothing, and so does its save, which
//     succeeds unless the view refused the commit;
//   - each file keeps its length, and every byte outside the places of the
//     attributes is what it was;
//   - each attribute's places that lie in the files hold the one value the
//     view committed (or their old bytes when the view refused the commit);
//   - the folder holds the files it held, no more and no fewer.
// Any breach aborts, which libFuzzer reports as a crash with the input saved.
//
// Input layout (missing bytes read as zero):
//   byte  0      options, see Option
//   bytes 1-8    the value committed to each attribute, in file order
//   bytes 9-11   the variables file's length, little-endian, modulo 200,001
//   bytes 12-14  the tree file's length, likewise
//   bytes 15-16  where the rest splits, little-endian, modulo its length + 1:
//                the part before fills the variables file, the part after
//                the tree file, each repeated to the file's length, every
//                repetition after the first xor-ed with a byte derived from
//                its number (zeros when the part is empty). So a short input
//                can make a large file, and an input as long as its files
//                sets every byte.
//
// The folder is made under $KARVATH_FUZZ_DIR, else /dev/shm, else the
// temporary folder; it is emptied after every input and removed at exit.

#include "savegame/attributes.h"
#include "savegame/karvatheditdoc.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

enum Option : uint8_t {
    RefuseCommit = 1,  // the view refuses the commit (a field failed validation)
    NoTreeFile = 2,
    CapitalTreeName = 4,  // the tree file is named "SAVETREE.DAT"
    SaveTwice = 8,        // a second commit and save, with the values moved one attribute on
};

constexpr qsizetype kMaxFileLength = 200000;
constexpr size_t kHeaderSize = 17;

using Values = std::array<uint8_t, savegame::kAttributeCount>;

QString folder;

void removeFolder()
{
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
}

void emptyFolder()
{
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!dir.remove(name))
            QDir(dir.filePath(name)).removeRecursively();
    }
}

QStringList listing()
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct Case {
    uint8_t options = 0;
    Values values{};
    QByteArray vars;
    QByteArray tree;
    QString varsPath;
    QString treePath;
};

[[noreturn]] void fault(const Case &c, const char *what)
{
    std::fprintf(stderr, "fuzz_save: %s (options 0x%02x, variables file %lld bytes, tree file %lld bytes%s)\n", what,
                 c.options, static_cast<long long>(c.vars.size()), static_cast<long long>(c.tree.size()),
                 (c.options & NoTreeFile) ? ", absent" : "");
    removeFolder();
    std::abort();
}

void expectFile(const Case &c, const QString &path, const QByteArray &expected, const char *which)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fuzz_save: cannot read the %s file back\n", which);
        fault(c, "a file is gone");
    }
    const QByteArray actual = f.readAll();
    if (actual.size() != expected.size()) {
        std::fprintf(stderr, "fuzz_save: the %s file is %lld bytes, expected %lld\n", which,
                     static_cast<long long>(actual.size()), static_cast<long long>(expected.size()));
        fault(c, "a file changed its length");
    }
    if (actual == expected)
        return;
    qsizetype i = 0;
    while (actual[i] == expected[i])
        ++i;
    std::fprintf(stderr, "fuzz_save: the %s file holds 0x%02x at offset %lld, expected 0x%02x\n", which,
                 uint8_t(actual[i]), static_cast<long long>(i), uint8_t(expected[i]));
    fault(c, "a byte is wrong");
}

// Repeats `part` to `length` bytes, each repetition after the first xor-ed
// with a byte of its own: bytes moved by a multiple of the part's length
// would go unseen in a plain repetition.
QByteArray fill(QByteArrayView part, qsizetype length)
{
    QByteArray bytes(length, '\0');
    if (part.isEmpty())
        return bytes;
    char *out = bytes.data();
    for (qsizetype at = 0, round = 0; at < length; at += part.size(), ++round) {
        const char mask = char((quint32(round) * 0x9E3779B1u) >> 24);
        const qsizetype n = std::min(part.size(), length - at);
        for (qsizetype i = 0; i < n; ++i)
            out[at + i] = char(part[i] ^ mask);
    }
    return bytes;
}

Case decode(const uint8_t *data, size_t size)
{
    uint8_t header[kHeaderSize] = {};
    std::memcpy(header, data, std::min(size, kHeaderSize));
    const QByteArrayView rest = size > kHeaderSize ? QByteArrayView(data + kHeaderSize, qsizetype(size - kHeaderSize))
                                                   : QByteArrayView();
    const auto u24 = [&](int at) { return header[at] | header[at + 1] << 8 | header[at + 2] << 16; };

    Case c;
    c.options = header[0];
    std::memcpy(c.values.data(), header + 1, c.values.size());
    const qsizetype varsLength = u24(9) % (kMaxFileLength + 1);
    const qsizetype treeLength = u24(12) % (kMaxFileLength + 1);
    const qsizetype split = (header[15] | header[16] << 8) % (rest.size() + 1);
    c.vars = fill(rest.first(split), varsLength);
    c.tree = fill(rest.sliced(split), treeLength);
    c.varsPath = QDir(folder).filePath(QStringLiteral("savevars.dat"));
    c.treePath = QDir(folder).filePath((c.options & CapitalTreeName) ? QStringLiteral("SAVETREE.DAT")
                                                                     : QStringLiteral("savetree.dat"));
    return c;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The files as they must be after `values` were committed into the places
// that lie inside them.
void commitInto(QByteArray &vars, QByteArray &tree, const Values &values)
{
    for (int row = 0; row < savegame::kAttributeCount; ++row) {
        const savegame::Attribute &a = savegame::kAttributes[size_t(row)];
        for (int offset : {a.firstCopy, a.secondCopy})
            if (offset < vars.size())
                vars[offset] = char(values[size_t(row)]);
        for (int offset : {a.thirdCopy, a.fourthCopy})
            if (offset < tree.size())
                tree[offset] = char(values[size_t(row)]);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QString base = qEnvironmentVariable("KARVATH_FUZZ_DIR");
    if (base.isEmpty())
        base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    // libFuzzer ends an interrupted run without running exit handlers; the
    // next run removes what such a run left, known by its dead process id.
    const QString prefix = QStringLiteral("kvfuzz-save-");
    for (const QString &name : QDir(base).entryList({prefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const pid_t pid = name.mid(prefix.size()).section(u'-', 0, 0).toInt();
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            QDir(QDir(base).filePath(name)).removeRecursively();
    }
    QByteArray path = QFile::encodeName(QDir(base).filePath(prefix + QString::number(::getpid()) + QStringLiteral("-XXXXXX")));
    if (!::mkdtemp(path.data())) {
        std::perror("fuzz_save: cannot make a folder");
        std::abort();
    }
    folder = QFile::decodeName(path);
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    emptyFolder();
    const Case c = decode(data, size);
    const bool hasTree = !(c.options & NoTreeFile);
    if (!write(c.varsPath, c.vars) || (hasTree && !write(c.treePath, c.tree)))
        fault(c, "cannot write the input files");
    const QStringList files = listing();

    QByteArray vars = c.vars;
    QByteArray tree = c.tree;
    {
        CommittingDocument cd(0);
        Values committing = c.values;
        cd.view.onCommit = [&] {
            for (int row = 0; row < savegame::kAttributeCount; ++row)
                savegame::writeAttribute(cd.doc, savegame::kAttributes[size_t(row)], committing[size_t(row)]);
        };
        if (c.options & RefuseCommit) {
            cd.view.onCommit = nullptr;
            cd.view.commitResult = 1;
        }

        if (!cd.doc.OpenDocumentFile(c.varsPath)) {
            if (cd.host.boxes.isEmpty())
                fault(c, "an open failed without a message");
        } else {
            if (!cd.host.boxes.isEmpty())
                fault(c, "an open that succeeded showed a message");
            const bool saved = cd.doc.DoFileSave();
            if (!cd.host.boxes.isEmpty() || !cd.host.saveAsProposals.isEmpty())
                fault(c, "the save showed a message or asked for a name");
            // Whether a refused commit stops the save is the document's
            // choice; either way the files must come out as they were.
            if (!(c.options & RefuseCommit)) {
                if (!saved)
                    fault(c, "the save failed");
                commitInto(vars, tree, committing);
                if (c.options & SaveTwice) {
                    std::rotate(committing.begin(), committing.begin() + 1, committing.end());
                    if (!cd.doc.DoFileSave() || !cd.host.boxes.isEmpty())
                        fault(c, "the second save failed");
                    commitInto(vars, tree, committing);
                }
            }
        }
        cd.doc.OnCloseDocument();
    }

    expectFile(c, c.varsPath, vars, "variables");
    if (hasTree)
        expectFile(c, c.treePath, tree, "tree");
    if (listing() != files)
        fault(c, "the folder's files changed");
    emptyFolder();
    return 0;
}
