#include "scores/ScoreFile.h"

#include "host/Folders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scores {
namespace {

const char kScoreFileName[] = "scores1.dat";

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray native(const QString& path) { return QFile::encodeName(path); }

int retryOnInterrupt(auto call) {
    int result;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// In a folder with the setgid bit (the shared folder of group games) the
// players share files through the group: make them group readable and
// writable whatever the umask.
void shareWithFolderGroup(int dirfd, int fd) {
    struct stat folder {};
    if (::fstat(dirfd, &folder) == 0 && (folder.st_mode & S_ISGID))
        ::fchmod(fd, 0664);
}

void removeLeftovers(int dirfd, const QString& scoreFileName) {
    const int copy = ::dup(dirfd);
    if (copy < 0)
        return;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (isTemporaryScoreFileName(QFile::decodeName(entry->d_name), scoreFileName))
            ::unlinkat(dirfd, entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace

QString scoreFilePath() {
    const QString program = host::programFolder();
    QFile where(program + QStringLiteral("/Data/scores-folder"));
    if (where.open(QIODevice::ReadOnly)) {
        const QString folder = QString::fromUtf8(where.readLine(4096)).trimmed();
        if (!folder.isEmpty())
            return QDir::cleanPath(QDir(program).absoluteFilePath(folder)) + QLatin1Char('/') +
                   QLatin1String(kScoreFileName);
    }
    return program + QStringLiteral("/Data/") + QLatin1String(kScoreFileName);
}

QString personalScoreFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(kScoreFileName);
}

ReadResult readScoreFileAt(const QString& path, TopTen& table) {
    ReadResult result;
    // Non-blocking and without a controlling terminal: a pipe or a device in
    // the file's place must not hang the game.
    const QByteArray file = native(path);
    const int fd = retryOnInterrupt([&] { return ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY); });
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return result;  // Missing
        result.status = ReadResult::Failed;
        result.error = errorText(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = ReadResult::Failed;
        result.error = S_ISDIR(info.st_mode) ? errorText(EISDIR) : QStringLiteral("not a plain file");
        ::close(fd);
        return result;
    }
    // One byte more than ten records can take tells whether there is more.
    QByteArray bytes(kMaxScoreFileBytes + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + size, static_cast<size_t>(bytes.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.status = ReadResult::Failed;
            result.error = errorText(errno);
            ::close(fd);
            return result;
        }
        if (n == 0)
            break;
        size += n;
    }
    ::close(fd);
    bytes.truncate(size);
    bool beyond = false;
    if (bytes.size() > kMaxScoreFileBytes) {
        // The last line read is cut off: it could read as a record with a
        // shortened number.
        beyond = true;
        bytes.truncate(bytes.lastIndexOf('\n', kMaxScoreFileBytes - 1) + 1);
    }
    result.status = ReadResult::Read;
    result.records = readScoreBytes(bytes, table, &result.wholeFile);
    result.wholeFile = result.wholeFile && !beyond;
    return result;
}

namespace {

// The player uses the personal top ten once there is one and the shared one
// cannot be written by them.
bool sharedIsWritable(const QString& shared) {
    const QByteArray folder = native(QFileInfo(shared).path());
    if (::access(folder.constData(), F_OK) != 0)
        return true;  // made on the first save, as in a fresh build tree
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return false;
    return ::access(native(shared).constData(), R_OK) == 0 || errno == ENOENT;
}

} // namespace

int readScoreFile(TopTen& table) {
    const QString shared = scoreFilePath();
    const QString personal = personalScoreFilePath();
    if (!personal.isEmpty() && !sharedIsWritable(shared) && QFileInfo::exists(personal))
        return readScoreFileAt(personal, table).records;
    return readScoreFileAt(shared, table).records;
}

bool isTemporaryScoreFileName(const QString& fileName, const QString& scoreFileName) {
    const QString prefix = scoreFileName + QStringLiteral(".new-");
    if (fileName.size() != prefix.size() + 6 || !fileName.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < fileName.size(); ++i) {
        const char16_t c = fileName.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

bool writeScoreFileAt(const QString& path, const TopTen& table, bool keepOldAside, QString* error) {
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(path);
    const QString name = info.fileName();
    QDir().mkpath(info.path());
    const int dirfd = ::open(native(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd < 0)
        return fail(errorText(errno));
    removeLeftovers(dirfd, name);

    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = native(name) + ".new-";
        for (int i = 0; i < 6; ++i)
            temp += kLetters[QRandomGenerator::system()->bounded(62)];
        // Exclusive and not following links: only a file we make ourselves is written.
        fd = retryOnInterrupt([&] {
            return ::openat(dirfd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        });
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const QString why = errorText(errno);
        ::close(dirfd);
        return fail(why);
    }
    shareWithFolderGroup(dirfd, fd);
    const bool written = writeAll(fd, scoreFileBytes(table)) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        ::unlinkat(dirfd, temp.constData(), 0);
        ::close(dirfd);
        return fail(errorText(written ? errno : writeError));
    }

    const QByteArray target = native(name);
    if (keepOldAside) {
        const QByteArray bad = target + ".bad";
        ::unlinkat(dirfd, bad.constData(), 0);
        // A second name keeps the score file in place meanwhile; where a link
        // is not allowed, it moves.
        if (::linkat(dirfd, target.constData(), dirfd, bad.constData(), 0) != 0 && errno != ENOENT &&
            ::renameat(dirfd, target.constData(), dirfd, bad.constData()) != 0 && errno != ENOENT) {
            const QString why = errorText(errno);
            ::unlinkat(dirfd, temp.constData(), 0);
            ::close(dirfd);
            return fail(QStringLiteral("cannot keep the old file aside: ") + why);
        }
    }
    // rename replaces whatever has the name, a link included, and never writes through it.
    if (::renameat(dirfd, temp.constData(), dirfd, target.constData()) != 0) {
        const QString why = errorText(errno);
        ::unlinkat(dirfd, temp.constData(), 0);
        ::close(dirfd);
        return fail(why);
    }
    ::fsync(dirfd);
    ::close(dirfd);
    return true;
}

ScoreFileLock::ScoreFileLock(const QString& scoreFile, int waitMs) : path_(scoreFile + QStringLiteral(".lock")) {
    // The lock lies beside the score file, so its folder must be there first.
    QDir().mkpath(QFileInfo(path_).path());
    const QByteArray path = native(path_);
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        bool writable = true;
        constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
        int fd = retryOnInterrupt([&] { return ::open(path.constData(), O_RDWR | O_CREAT | kFlags, 0666); });
        if (fd < 0 && errno == EACCES) {
            // A lock another player left behind: reading is enough to lock it.
            writable = false;
            fd = retryOnInterrupt([&] { return ::open(path.constData(), O_RDONLY | kFlags); });
        }
        if (fd < 0) {
            error_ = path_ + QStringLiteral(": ") + errorText(errno);
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before us removes the file as it lets go; a lock on
            // a file no longer at the path holds nothing.
            struct stat held {}, now {};
            if (::fstat(fd, &held) == 0 && ::lstat(path.constData(), &now) == 0 && held.st_dev == now.st_dev &&
                held.st_ino == now.st_ino) {
                if (writable) {
                    // Who holds it, as QLockFile writes it, for people and older games.
                    const QByteArray who = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                           QCoreApplication::applicationName().toUtf8() + '\n' +
                                           QSysInfo::machineHostName().toUtf8() + '\n';
                    if (::ftruncate(fd, 0) == 0)
                        writeAll(fd, who);
                    if (held.st_uid == ::geteuid()) {
                        const QByteArray folder = native(QFileInfo(path_).path());
                        const int dirfd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                        if (dirfd >= 0) {
                            shareWithFolderGroup(dirfd, fd);
                            ::close(dirfd);
                        }
                    }
                }
                fd_ = fd;
                return;
            }
            ::close(fd);
            // Taken and let go in between; try the new file, but not for ever.
            if (!deadline.hasExpired())
                continue;
            busy_ = true;
            error_ = path_ + QStringLiteral(": taken and let go by others all through the wait");
            return;
        }
        const int lockError = errno;
        ::close(fd);
        if (lockError != EWOULDBLOCK) {
            error_ = path_ + QStringLiteral(": ") + errorText(lockError);
            return;
        }
        if (deadline.hasExpired()) {
            busy_ = true;
            error_ = path_ + QStringLiteral(": held by another game");
            return;
        }
        QThread::usleep(500);
    }
}

ScoreFileLock::~ScoreFileLock() {
    if (fd_ < 0)
        return;
    // Removed while still held, so nobody can take the file we are leaving.
    ::unlink(native(path_).constData());
    ::close(fd_);
}

} // namespace scores
