#include "window/qt/atomic_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include "window/service_failure.h"

namespace zolvane {
namespace {

// QSaveFile renames its temporary file over the old one, which neither a missing write bit nor,
// for root, the file's permissions would stop.
bool MayReplace(const QFileInfo& existing) {
  constexpr QFileDevice::Permissions kWriteBits =
      QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  return existing.isFile() && (existing.permissions() & kWriteBits) && existing.isWritable();
}

}  // namespace

void ReplaceFileAtomically(const QString& fileName, QByteArrayView bytes) {
  const QFileInfo existing(fileName);
  if (existing.exists() && !MayReplace(existing)) {
    throw ServiceFailure("the file may not be replaced");
  }
  QSaveFile file(fileName);
  // QSaveFile 6.4 commits even when the flush inside commit() failed part way, so the flush is
  // checked first; an uncommitted file is discarded.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size() ||
      !file.flush() || !file.commit()) {
    throw ServiceFailure("the file could not be written");
  }
}

}  // namespace zolvane
