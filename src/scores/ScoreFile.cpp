#include "scores/ScoreFile.h"

#include "host/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace scores {

QString scoreFilePath() { return host::programFolder() + QStringLiteral("/Data/scores1.dat"); }

int readScoreFile(TopTen& table) {
    QFile file(scoreFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    file.close();
    return readScoreBytes(bytes, table);
}

bool writeScoreFile(const TopTen& table) {
    const QString path = scoreFilePath();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    // QSaveFile writes through a symbolic link to its target; in a Data folder
    // shared by several players that would let one of them aim another's
    // save at any file. A linked score file is left alone.
    if (QFileInfo(path).isSymLink())
        return false;
    QSaveFile file(path);
    // Unbuffered, so a short write (disk full) shows in the count: a buffered
    // QSaveFile can flush part of the data at commit and still replace the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = scoreFileBytes(table);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

ScoreFileLock::ScoreFileLock() {
    const QString path = scoreFilePath();
    // The lock lies beside the score file, so its folder must be there first.
    QDir().mkpath(QFileInfo(path).path());
    lock_ = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    lock_->setStaleLockTime(kStaleMs);
    locked_ = lock_->tryLock(kWaitMs);
}

ScoreFileLock::~ScoreFileLock() {
    if (locked_)
        lock_->unlock();
}

} // namespace scores
