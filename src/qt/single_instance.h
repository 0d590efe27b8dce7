#pragma once
// Only one copy of the game runs at a time: the interactive game holds a lock
// file in the user's runtime folder for as long as it runs. A lock left by a
// copy that crashed is recognised (its process is gone) and taken over.

#include <QLockFile>
#include <QString>

#include <memory>

namespace rondor::qt {

class SingleInstance {
  public:
    // `folder` empty: $XDG_RUNTIME_DIR, else the temporary folder.
    explicit SingleInstance(const QString& folder = {});
    ~SingleInstance();

    // True when this copy now holds the lock; false when another copy runs.
    bool acquire();
    bool held() const { return held_; }
    QString lockPath() const { return path_; }

    static QString defaultFolder();

  private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};

} // namespace rondor::qt
