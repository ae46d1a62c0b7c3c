#include "WarmUp.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontDatabase>
#include <QImageReader>

namespace orv {

WarmUp::WarmUp()
    : m_thread([] {
          QFontDatabase::families();
          // A reader given no format and no file name asks every plug-in whether it can read
          // the data: each is loaded (and handed to the main thread, as Qt does with plug-ins).
          QByteArray signature("\x89PNG\r\n\x1a\n", 8);
          QBuffer data(&signature);
          data.open(QIODevice::ReadOnly);
          QImageReader(&data).format();
      })
{
}

WarmUp::~WarmUp()
{
    m_thread.join();
}

} // namespace orv
