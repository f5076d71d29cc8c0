// Writing a file's whole content in one step, so that a failure leaves the old file as it was.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace zolvane {

// Writes `bytes` into a temporary file beside `fileName` and puts it in the file's place only
// once every byte is written and flushed. An existing file that is not a regular file, that has
// no write permission bit (also for root) or that the user may not write is never replaced.
// Throws ServiceFailure on any failure.
void ReplaceFileAtomically(const QString& fileName, QByteArrayView bytes);

}  // namespace zolvane
