#pragma once

#include "app/widgets/scanner/code_reader_library.h"

#include <QImage>
#include <QList>

// The decoders run in a process of their own, the reader: ZXing-cpp 1.4 is built with its
// assertions on, and a damaged or unlucky picture trips one (a Micro QR finder on noise, a
// linear code on several scan lines), which aborts the process it runs in. The reader is this
// program started again (a fork of a threaded process may inherit a lock another thread held,
// and hang), told by an environment variable to serve pictures before its main runs; it
// stays up from one frame to the next. A reader that dies, or takes too long, costs the frame
// it was given and is started afresh for the next one.
namespace scanner::reader {

// The codes the reader process finds in a greyscale picture; none when the reader failed on
// it. Safe from any thread: pictures are read one at a time.
QList<Found> decodeInReaderProcess(const QImage &grey);

// Whether this process was started to be the reader.
bool isReaderProcess();

// The reader's loop: pictures from standard input, their codes to standard output, through the
// two decoders, until the program closes its end. Never returns.
[[noreturn]] void serveAsReader(Decode matrix, Decode linear);

// How many times a reader process ended or was stopped in the middle of a picture.
int readerFailures();

} // namespace scanner::reader
