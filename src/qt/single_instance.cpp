#include "qt/single_instance.h"

#include <QDir>

namespace rondor::qt {

QString SingleInstance::defaultFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime;
    return QDir::tempPath();
}

SingleInstance::SingleInstance(const QString& folder)
    : path_(QDir(folder.isEmpty() ? defaultFolder() : folder).filePath(QStringLiteral("rondor.lock"))),
      lock_(std::make_unique<QLockFile>(path_)) {
    // A game runs for hours: its lock never goes stale by age, only when the
    // process that took it is gone.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (held_) lock_->unlock();
}

bool SingleInstance::acquire() {
    if (held_) return true;
    held_ = lock_->tryLock(0);
    if (!held_ && lock_->error() == QLockFile::LockFailedError) {
        // The holder may be gone without a trace; removeStaleLockFile() only
        // removes a lock whose process no longer runs.
        if (lock_->removeStaleLockFile()) held_ = lock_->tryLock(0);
    }
    return held_;
}

} // namespace rondor::qt
