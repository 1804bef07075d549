#include "foundation/gui/sysarchivegraphics.h"

#include "foundation/exceptions.h"
#include "foundation/sysarchive.h"

#include <jpeglib.h>
#include <csetjmp>
#include <cstdio>

namespace {
struct TJpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr cinfo) {
  auto* error = reinterpret_cast<TJpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, error->message);
  std::longjmp(error->jump, 1);
}

void OnJpegMessage(j_common_ptr, int) {}

// Everything between setjmp and the decoder's calls is plain data, so the jump skips no destructor.
bool DecodeJpegInto(const QByteArray& bytes, QImage& image, char* message) {
  jpeg_decompress_struct cinfo{};
  TJpegError error{};
  cinfo.err = jpeg_std_error(&error.mgr);
  error.mgr.error_exit = OnJpegError;
  error.mgr.emit_message = OnJpegMessage;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&cinfo);
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", error.message);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  const bool gray = cinfo.jpeg_color_space == JCS_GRAYSCALE;
  cinfo.out_color_space = cmyk ? JCS_CMYK : gray ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_start_decompress(&cinfo);
  image = QImage(int(cinfo.output_width), int(cinfo.output_height),
                 cmyk   ? QImage::Format_RGB32
                 : gray ? QImage::Format_Grayscale8
                        : QImage::Format_RGB888);
  if (image.isNull()) {
    jpeg_destroy_decompress(&cinfo);
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", "Out of memory");
    return false;
  }
  // The decoder's own pool: freed by jpeg_destroy_decompress even after a jump.
  JSAMPARRAY buffer = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                 cinfo.output_width * JDIMENSION(cinfo.output_components), 1);
  JSAMPROW row = buffer[0];
  while (cinfo.output_scanline < cinfo.output_height) {
    const int y = int(cinfo.output_scanline);
    JSAMPROW rows[1] = {cmyk ? row : image.scanLine(y)};
    jpeg_read_scanlines(&cinfo, rows, 1);
    if (cmyk) {
      // Adobe writes inverted CMYK.
      auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (JDIMENSION x = 0; x < cinfo.output_width; ++x) {
        const int c = row[x * 4], m = row[x * 4 + 1], yy = row[x * 4 + 2], k = row[x * 4 + 3];
        out[x] = qRgb(c * k / 255, m * k / 255, yy * k / 255);
      }
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}
}  // namespace

QImage DecodeJpeg(const QByteArray& ABytes) {
  if (ABytes.isEmpty())
    return QImage();
  QImage image;
  char message[JMSG_LENGTH_MAX] = {};
  if (!DecodeJpegInto(ABytes, image, message))
    throw Exception(QStringLiteral("JPEG error: %1").arg(QString::fromLocal8Bit(message)));
  return image;
}

void LoadGraphicFromSysArchive(QImage& AGraphic, const QString& AMemberName) {
  QByteArray bytes;
  if (!ReadSysArchiveMember(AMemberName, bytes) || bytes.isEmpty()) {
    AGraphic = QImage();
    return;
  }
  QImage image;
  if (!image.loadFromData(bytes))
    throw Exception(QStringLiteral("Bitmap image is not valid"));
  AGraphic = image;
}

void LoadJpegFromSysArchive(QImage& APicture, const QString& AMemberName) {
  QByteArray bytes;
  ReadSysArchiveMember(AMemberName, bytes);
  APicture = DecodeJpeg(bytes);
}
