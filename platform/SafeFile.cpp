#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The kernel's own bound on a chain of links: a loop ends here too.
constexpr int kMaxLinks = 40;

// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes it now, with the system's answer: a late write error (a full
    // disk on a network file system) may come only here.
    int close() {
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0 ? 0 : errno;
    }
    void reset() {
        if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    }

private:
    int fd_;
};

// The device the writers write on: a descriptor with a buffer of its own,
// which keeps the first error of the system (its errno) for the message.
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int fd) : fd_(fd) { QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    // Writes out what is buffered: 0, or the first error the system gave.
    int finish() {
        drain();
        return failure_;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failure_ != 0) return -1;
        buffer_.append(data, size);
        if (buffer_.size() >= kChunk && !drain()) return -1;
        return size;
    }

private:
    static constexpr qsizetype kChunk = 64 * 1024;

    bool drain() {
        qsizetype done = 0;
        while (failure_ == 0 && done < buffer_.size()) {
            const ssize_t written = ::write(fd_, buffer_.constData() + done, size_t(buffer_.size() - done));
            if (written > 0) done += written;
            else if (written == 0) failure_ = ENOSPC; // a write that takes nothing will not take the rest
            else if (errno != EINTR) failure_ = errno;
        }
        buffer_.clear();
        return failure_ == 0;
    }

    int fd_;
    int failure_ = 0;
    QByteArray buffer_;
};

QString NameText(const QByteArray& bytes) { return QFileInfo(QFile::decodeName(bytes)).absoluteFilePath(); }

// A name split at its last slash: the folder it is in and its own part.
struct SplitName {
    QByteArray folder;
    QByteArray base;
};

SplitName Split(const QByteArray& name) {
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0) return {QByteArrayLiteral("."), name};
    return {slash == 0 ? QByteArrayLiteral("/") : name.left(slash), name.mid(slash + 1)};
}

QString KindText(mode_t mode) {
    if (S_ISDIR(mode)) return QStringLiteral("это папка");
    if (S_ISFIFO(mode)) return QStringLiteral("это именованный канал, а не обычный файл");
    if (S_ISSOCK(mode)) return QStringLiteral("это сокет, а не обычный файл");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("это устройство, а не обычный файл");
    return QStringLiteral("это не обычный файл");
}

// Where the file goes: the folder (held open, so that what is checked is
// where it is written), the name in it, and the file it replaces, if any.
struct Target {
    Descriptor folder;
    QByteArray folderName;
    QByteArray base;
    std::optional<struct stat> old;
};

// The kernel's rule for links with fs.protected_symlinks set: a link in a
// sticky folder that everybody may write to is followed only by its owner or
// when it belongs to the folder's owner.
bool MayFollow(const struct stat& link, const struct stat& folder) {
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// Follows the name to the file it stands for, link by link, and refuses what
// is not a regular file or a name not yet taken.
Result<Target> Resolve(QByteArray name) {
    for (int hops = 0;; ++hops) {
        auto [folderName, base] = Split(name);
        if (base.isEmpty() || base == "." || base == "..")
            return Fail(QStringLiteral("это имя папки, а не файла"));
        Target target{Descriptor(::open(folderName.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)), folderName, base, {}};
        if (!target.folder.valid()) {
            const int code = errno;
            const QString folder = NameText(folderName);
            if (code == ENOENT) return Fail(QStringLiteral("папки «%1» нет").arg(folder));
            if (code == ENOTDIR) return Fail(QStringLiteral("«%1» — не папка").arg(folder));
            if (code == EACCES) return Fail(QStringLiteral("нет доступа к папке «%1»").arg(folder));
            return Fail(WriteErrorText(code));
        }
        struct stat info {};
        if (::fstatat(target.folder.get(), base.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) return target;
            if (errno == EACCES) return Fail(QStringLiteral("нет доступа к папке «%1»").arg(NameText(folderName)));
            return Fail(WriteErrorText(errno));
        }
        const QString via = hops == 0 ? QString() : QStringLiteral("ссылка ведёт к «%1»: ").arg(NameText(name));
        if (S_ISREG(info.st_mode)) {
            target.old = info;
            return target;
        }
        if (!S_ISLNK(info.st_mode)) return Fail(via + KindText(info.st_mode));
        if (hops == kMaxLinks) return Fail(WriteErrorText(ELOOP));
        struct stat folder {};
        if (::fstat(target.folder.get(), &folder) != 0) return Fail(WriteErrorText(errno));
        if (!MayFollow(info, folder))
            return Fail(QStringLiteral("«%1» — символическая ссылка другого пользователя в общей папке «%2»: по "
                                       "чужим ссылкам в такой папке файл не пишется")
                            .arg(NameText(name), NameText(folderName)));
        std::array<char, PATH_MAX> to{};
        const ssize_t length = ::readlinkat(target.folder.get(), base.constData(), to.data(), to.size());
        if (length < 0) return Fail(WriteErrorText(errno));
        if (size_t(length) >= to.size()) return Fail(WriteErrorText(ENAMETOOLONG));
        const QByteArray next(to.data(), length);
        if (next.isEmpty()) return Fail(WriteErrorText(ENOENT));
        name = next.startsWith('/') || folderName == "." ? next : folderName + '/' + next;
    }
}

// A new file beside the target, made here and nowhere else (never through a
// link, never an old file), readable by its writer alone until it is done.
Result<std::pair<Descriptor, QByteArray>> CreateTemporary(const Target& target) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Short enough that a name of the longest length still gets one.
    const QByteArray prefix = '.' + target.base.left(200) + '.';
    const mode_t mode = target.old ? 0600 : 0666; // a new file gets what the umask leaves
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = prefix;
        for (int i = 0; i < 8; ++i)
            name += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
        Descriptor fd(::openat(target.folder.get(), name.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (fd.valid()) return std::pair{std::move(fd), name};
        if (errno == EEXIST) continue;
        const int code = errno;
        if (code == EACCES || code == EPERM)
            return Fail(QStringLiteral("нет права записи в папку «%1»").arg(NameText(target.folderName)));
        return Fail(WriteErrorText(code));
    }
    return Fail(WriteErrorText(EEXIST));
}

// The old file's mode, and its owner and group where the writer may give
// them (root; or a group the writer is in).
Status KeepOwnerAndMode(int fd, const struct stat& old) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) return Fail(WriteErrorText(errno));
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            if (::geteuid() == 0)
                return Fail(QStringLiteral("файлу не удалось вернуть прежнего владельца: %1").arg(WriteErrorText(errno)));
            // Not root: the file becomes the writer's, as with any program
            // that saves a file; the group stays where the writer may keep it.
            (void)!::fchown(fd, uid_t(-1), old.st_gid);
        }
    }
    // After fchown, which may clear the set-id bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0) return Fail(WriteErrorText(errno));
    return {};
}

// The whole message of a failure to write the file shown as `shown`.
Failure WriteFailure(const QString& shown, const QString& reason) {
    return Fail(QStringLiteral("Не удалось записать файл «%1»: %2.").arg(shown, reason));
}

Status WriteThrough(const QString& shown, const Target& target, const std::function<Status(QIODevice&)>& write) {
    auto made = CreateTemporary(target);
    if (!made) return WriteFailure(shown, made.error());
    // Named references, not a structured binding: lambdas below capture them.
    auto& fd = made.value().first;
    auto& temporary = made.value().second;
    const auto removeTemporary = [&] { ::unlinkat(target.folder.get(), temporary.constData(), 0); };
    // A failure of the writer itself keeps its own words (a cancelled export
    // says so); the system's reasons are said in the common form.
    const auto failAsIs = [&](const QString& message) -> Status {
        fd.reset();
        removeTemporary();
        return Fail(message);
    };
    const auto failWith = [&](const QString& reason) { return failAsIs(WriteFailure(shown, reason).message); };

    if (target.old)
        if (const Status kept = KeepOwnerAndMode(fd.get(), *target.old); !kept) return failWith(kept.error());
    DescriptorDevice device(fd.get());
    const Status written = write(device);
    // The system's reason comes first: a writer that failed for a full disk
    // says so, whatever its own words.
    if (const int code = device.finish(); code != 0) return failWith(WriteErrorText(code));
    if (!written) return failAsIs(written.error());
    if (::fsync(fd.get()) != 0) return failWith(WriteErrorText(errno));
    if (const int code = fd.close(); code != 0) return failWith(WriteErrorText(code));

    // What was found at the name a moment ago is checked again: a pipe or a
    // device put there meanwhile would be replaced by the rename.
    struct stat now {};
    if (::fstatat(target.folder.get(), target.base.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(now.st_mode) && !S_ISLNK(now.st_mode))
        return failWith(KindText(now.st_mode));
    if (::renameat(target.folder.get(), temporary.constData(), target.folder.get(), target.base.constData()) != 0)
        return failWith(WriteErrorText(errno));
    // The new name on the disk too; a folder that cannot be synced loses nothing written.
    const Descriptor folder(::openat(target.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) ::fsync(folder.get());
    return {};
}

} // namespace

bool IsUtf8Text(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

Result<QString> FileNameOfBytes(QByteArrayView bytes) {
    if (!IsUtf8Text(bytes))
        return Fail(QStringLiteral("имя файла «%1» не в кодировке UTF-8").arg(QString::fromUtf8(bytes)));
    return QString::fromUtf8(bytes);
}

QString WriteErrorText(int code) {
    switch (code) {
    case ENOSPC: return QStringLiteral("на диске нет места");
    case EDQUOT: return QStringLiteral("исчерпана квота на диске");
    case EFBIG: return QStringLiteral("файл больше, чем разрешено записывать");
    case EROFS: return QStringLiteral("файловая система только для чтения");
    case ENAMETOOLONG: return QStringLiteral("имя файла слишком длинное");
    case EACCES:
    case EPERM: return QStringLiteral("нет права записи");
    case ELOOP: return QStringLiteral("слишком много символических ссылок подряд");
    case EISDIR: return QStringLiteral("это папка");
    case ENOTDIR: return QStringLiteral("в пути к файлу не папка");
    case ENOENT: return QStringLiteral("папки нет");
    case EIO: return QStringLiteral("ошибка ввода-вывода на диске");
    case EMFILE:
    case ENFILE: return QStringLiteral("открыто слишком много файлов");
    case ENOMEM: return QStringLiteral("не хватило памяти");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("файл занят");
    case EEXIST: return QStringLiteral("не удалось выбрать имя для временного файла");
    case EXDEV: return QStringLiteral("файл нельзя перенести на другой диск");
    default: break;
    }
    const char* symbol = ::strerrorname_np(code);
    return QStringLiteral("системная ошибка %1").arg(symbol ? QString::fromLatin1(symbol) : QString::number(code));
}

Status WriteFileSafely(const QString& path, const std::function<Status(QIODevice&)>& write) {
    if (path.isEmpty()) return WriteFailure(path, QStringLiteral("не задано имя файла"));
    const QByteArray bytes = QFile::encodeName(path);
    // A QString that UTF-8 cannot spell (a lone surrogate) or a NUL would
    // reach the system as another name.
    if (QFile::decodeName(bytes) != path || bytes.contains('\0'))
        return WriteFailure(path, QStringLiteral("в имени файла есть знаки, которых нет в UTF-8"));
    const QString shown = QFileInfo(path).absoluteFilePath();
    Result<Target> target = Resolve(bytes);
    if (!target) return WriteFailure(shown, target.error());
    return WriteThrough(shown, target.value(), write);
}

} // namespace platform
