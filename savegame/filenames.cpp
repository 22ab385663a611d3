/*
 * Builds and recognises the file names used beside a saved game, in the state folder and in the
 * backup store. The path helpers first reach the variables file's folder with FileInFolder::reach
 * and name files from that held folder; when it cannot be reached, they fall back on paths
 * resolved by name. The recognisers undo the builders: noteTagInName gives back noteFileName's
 * tag, and backupIdOf gives back backupFileName's id.
 */
#include "filenames.h"

#include "framework/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace savegame {
namespace {

constexpr int kHashDigits = 12;
constexpr qsizetype kMaxReadableName = 80;

// Length of the well-formed UTF-8 sequence at `p`, or 0 when the bytes there
// are not one (stray continuation bytes, overlong forms, surrogates).
int utf8Sequence(const uchar *p, const uchar *end, char32_t *codePoint)
{
    const uchar lead = p[0];
    int len = 0;
    char32_t cp = 0;
    // Only the second byte has tighter bounds. After E0 it must be at least A0 and after F0 at
    // least 90, which rejects overlong forms. After ED it may be at most 9F, which rejects
    // surrogates, and after F4 at most 8F, which stops code points at 0x10FFFF.
    uchar min = 0x80, max = 0xBF;
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            min = 0xA0;
        else if (lead == 0xED)
            max = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        cp = lead & 0x07;
        if (lead == 0xF0)
            min = 0x90;
        else if (lead == 0xF4)
            max = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the buffer is invalid, not read past `end`.
    if (end - p < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        const uchar c = p[i];
        if (c < (i == 1 ? min : 0x80) || c > (i == 1 ? max : 0xBF))
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    *codePoint = cp;
    return len;
}

QByteArray readableName(const QByteArray &folder)
{
    QByteArray out;
    const auto *p = reinterpret_cast<const uchar *>(folder.constData());
    const uchar *end = p + folder.size();
    while (p < end) {
        char32_t cp = 0;
        const int len = utf8Sequence(p, end, &cp);
        // When `len` is 0, `cp` stays 0, so an invalid byte also counts as a control. Each run of
        // such bytes becomes a single '_'. For example, "a\n\x80b" gives "a_b".
        const bool control = cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029;
        if (len == 0 || control || cp == '\\') {
            if (!out.endsWith('_'))
                out.append('_');
            // An invalid byte skips only itself, so the next byte is tried as a lead.
            p += len == 0 ? 1 : len;
        } else {
            // "/home/u/Games" becomes "-home-u-Games", and the leading '-' is dropped below.
            if (cp == '/')
                out.append('-');
            else
                out.append(reinterpret_cast<const char *>(p), len);
            p += len;
        }
    }
    if (out.size() > kMaxReadableName) {
        // The end of a path tells saved games apart best; cut on a character.
        qsizetype from = out.size() - kMaxReadableName;
        // Continuation bytes at the cut are skipped so that the result starts on a whole
        // character. It can then be a little shorter than 80 bytes.
        while (from < out.size() && (uchar(out[from]) & 0xC0) == 0x80)
            ++from;
        out = out.mid(from);
    }
    // Neither hidden nor taken for an option.
    qsizetype lead = 0;
    // This can leave the name empty; backupFolderName then uses the hash alone.
    while (lead < out.size() && (out[lead] == '-' || out[lead] == '.' || out[lead] == ' '))
        ++lead;
    return out.mid(lead);
}

} // namespace

QString treeFilePathFor(const QString &varsPath)
{
    // Found as an open finds it, from the folder reached.
    FileInFolder vars;
    // Succeeds only when the folder can be reached. Otherwise the tree file is looked for by path,
    // in any letter case.
    if (FileInFolder::reach(varsPath, HeldFolder::FollowLastLink, &vars))
        return treeFileBeside(vars).shown;
    // Older games write the name in capitals; on a case-sensitive file
    // system that is still the tree file.
    const QDir folder(paths::realFolderOf(varsPath));
    return paths::existingInAnyCase(folder.filePath(QLatin1String(kTreeFileName)));
}

FileInFolder treeFileBeside(const FileInFolder &vars)
{
    return vars.beside(vars.folder.nameInAnyCase(kTreeFileName));
}

FileInFolder journalBeside(const FileInFolder &vars)
{
    return vars.beside(journalFileName(vars.name));
}

QString journalPathFor(const QString &varsPath)
{
    FileInFolder vars;
    if (FileInFolder::reach(varsPath, HeldFolder::FollowLastLink, &vars))
        return journalBeside(vars).shown;
    // Beside the file itself, wherever a link to it points from.
    const QFileInfo file(paths::resolvedEvenIfMissing(varsPath));
    // The name goes through the system's bytes, so "savevars.dat" becomes
    // ".savevars.dat.kvjournal" beside the link's target.
    return file.absolutePath() + QLatin1Char('/') + QFile::decodeName(journalFileName(QFile::encodeName(file.fileName())));
}

QByteArray stateJournalFileName(const QByteArray &key)
{
    return key + kJournalSuffix;
}

QByteArray noteFileName(const QByteArray &key, const QByteArray &tag)
{
    return key + '.' + tag + kNoteSuffix;
}

QByteArray noteTagInName(QByteArrayView name, const QByteArray &key)
{
    const QByteArrayView suffix(kNoteSuffix);
    // The name needs the key, a '.', at least one tag character and the suffix. With key "k",
    // "k.3f.saving" gives "3f", while "k..saving" and "k.3F.saving" give empty.
    if (key.isEmpty() || !name.startsWith(key) || !name.endsWith(suffix)
        || name.size() <= key.size() + 1 + suffix.size() || name[key.size()] != '.')
        return QByteArray();
    const QByteArrayView tag = name.sliced(key.size() + 1, name.size() - key.size() - 1 - suffix.size());
    for (char c : tag)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return QByteArray();
    return tag.toByteArray();
}

QByteArray journalFileName(const QByteArray &varsFileName)
{
    return '.' + varsFileName + kJournalSuffix;
}

QList<QByteArray> pairFileNames(const FileInFolder &vars)
{
    return {vars.name, vars.folder.nameInAnyCase(kTreeFileName)};
}

QByteArray backupFolderName(const QByteArray &canonicalVarsPath)
{
    const qsizetype slash = canonicalVarsPath.lastIndexOf('/');
    // A path "/savevars.dat" gives an empty folder part and so a bare hash. A path with no slash
    // is made readable whole.
    const QByteArray readable = readableName(slash < 0 ? canonicalVarsPath : canonicalVarsPath.left(slash));
    const QByteArray hash =
        QCryptographicHash::hash(canonicalVarsPath, QCryptographicHash::Sha256).toHex().left(kHashDigits);
    return readable.isEmpty() ? hash : readable + '-' + hash;
}

QByteArray backupFileName(qint64 id)
{
    return QByteArray::number(id) + kBackupSuffix;
}

bool isVarsFileName(QByteArrayView name)
{
    return name.compare(kVarsFileName, Qt::CaseInsensitive) == 0;
}

bool isTreeFileName(QByteArrayView name)
{
    return name.compare(kTreeFileName, Qt::CaseInsensitive) == 0;
}

bool isJournalFileName(QByteArrayView name)
{
    const QByteArrayView suffix(kJournalSuffix);
    // At least one character must lie between the leading '.' and the suffix.
    return name.size() > suffix.size() + 1 && name.startsWith('.') && name.endsWith(suffix);
}

qint64 backupIdFromDigits(QByteArrayView digits)
{
    // At most 18 digits cannot overflow qint64, whose largest value has 19 digits. A leading zero
    // is refused, so 0 can only mean "not an id".
    if (digits.isEmpty() || digits.size() > kBackupIdDigits || digits[0] == '0')
        return 0;
    qint64 value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

qint64 backupIdOf(QByteArrayView name)
{
    const QByteArrayView suffix(kBackupSuffix);
    return name.endsWith(suffix) ? backupIdFromDigits(name.chopped(suffix.size())) : 0;
}

// Only the prefix is checked; anything may follow it.
bool isBackupTempName(QByteArrayView name)
{
    return name.startsWith(QByteArrayView(kBackupTempPrefix));
}

} // namespace savegame
