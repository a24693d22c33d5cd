#include "Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

#include <elf.h>

#include <array>
#include <cstring>
#include <type_traits>

namespace platform {

QString ModulePath(const char* name) {
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                               .absoluteFilePath(QStringLiteral(TARVEL_MODULE_FROM_BIN "/") + QLatin1String(name) +
                                                 QStringLiteral(TARVEL_MODULE_SUFFIX)));
}

namespace {

// An interface's id without its version: "org.example.TarvelCalendar.IcsExport".
QStringView Stem(QStringView iid) {
    const qsizetype slash = iid.lastIndexOf(u'/');
    return slash < 0 ? iid : iid.left(slash);
}

// The object of type T at `offset` in the file, read byte for byte.
template <typename T>
bool ReadAt(QFile& file, quint64 offset, T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (offset > quint64(file.size()) || !file.seek(qint64(offset))) return false;
    const QByteArray bytes = file.read(qint64(sizeof(T)));
    if (bytes.size() != qsizetype(sizeof(T))) return false;
    std::memcpy(&value, bytes.constData(), sizeof(T));
    return true;
}

// Whether every table and segment that the file's ELF header places lies
// inside the file. A copy cut short anywhere fails: the section table, which
// the linker puts last, is the first thing a cut loses. The plugin loader
// checks only what it maps, so a module cut in its debugging data would load
// and hide the damage.
template <typename Header, typename Segment>
bool ElfTablesInside(QFile& file) {
    const quint64 size = quint64(file.size());
    const auto inside = [size](quint64 offset, quint64 count, quint64 entry) {
        // count and entry are at most 16 bits wide: their product cannot overflow.
        return offset <= size && count * entry <= size - offset;
    };
    Header header;
    if (!ReadAt(file, 0, header)) return false;
    if (!inside(header.e_shoff, header.e_shnum, header.e_shentsize)) return false;
    if (!inside(header.e_phoff, header.e_phnum, header.e_phentsize)) return false;
    if (header.e_phnum > 0 && header.e_phentsize < sizeof(Segment)) return false;
    for (quint64 i = 0; i < header.e_phnum; ++i) {
        Segment segment;
        if (!ReadAt(file, header.e_phoff + i * header.e_phentsize, segment)) return false;
        if (segment.p_offset > size || segment.p_filesz > size - segment.p_offset) return false;
    }
    return true;
}

// False when the file is an ELF object shorter than its headers say. Files
// that are not ELF objects in this machine's byte order pass: the plugin
// loader refuses them.
bool WholeIfElf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true;
    std::array<unsigned char, EI_NIDENT> ident{};
    if (!ReadAt(file, 0, ident) || std::memcmp(ident.data(), ELFMAG, SELFMAG) != 0) return true;
    if (ident[EI_DATA] != (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB)) return true;
    if (ident[EI_CLASS] == ELFCLASS64) return ElfTablesInside<Elf64_Ehdr, Elf64_Phdr>(file);
    if (ident[EI_CLASS] == ELFCLASS32) return ElfTablesInside<Elf32_Ehdr, Elf32_Phdr>(file);
    return true;
}

} // namespace

namespace detail {

QString ForeignModuleText(const char* name) {
    return QStringLiteral("файл «%1» — не модуль этой программы").arg(ModulePath(name));
}

Result<QObject*> LoadModuleObject(const char* name, const char* iid) {
    const QString path = ModulePath(name);
    const QFileInfo file(path);
    // The common case (a program copied away from its folder) in the user's
    // words; the loader's own are English and name every file name it tried.
    if (!file.exists()) return Fail(QStringLiteral("файла «%1» нет").arg(path));
    // Not a regular file: reading a pipe for its metadata would wait forever.
    if (!file.isFile()) return Fail(ForeignModuleText(name));
    // Else the plugin loader would call it foreign.
    if (!file.isReadable()) return Fail(QStringLiteral("нет права читать файл «%1»").arg(path));

    // Mapped, a copy cut short would end the program with SIGBUS at its first
    // page past the end of the file.
    if (!WholeIfElf(path))
        return Fail(QStringLiteral("файл «%1» повреждён: он короче, чем сказано в его заголовке").arg(path));

    // The metadata is read from the file itself; nothing of it is mapped to
    // run until its id is the one asked for.
    QPluginLoader loader(path);
    const QString found = loader.metaData().value(QLatin1String("IID")).toString();
    const QString wanted = QLatin1String(iid);
    if (found != wanted) {
        if (!found.isEmpty() && Stem(found) == Stem(wanted))
            return Fail(QStringLiteral("файл «%1» — модуль другой версии программы").arg(path));
        return Fail(ForeignModuleText(name));
    }
    // A loaded library stays loaded when its loader goes, and its root object
    // with it: Qt unloads only on unload().
    QObject* root = loader.instance();
    if (!root) return Fail(QStringLiteral("модуль «%1» не загружается: %2").arg(path, loader.errorString()));
    return root;
}

} // namespace detail

} // namespace platform
