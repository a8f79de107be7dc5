/*
 * Opens regular files for reading and reads them at explicit offsets, with one implementation over
 * the Windows CRT and Win32 and another over POSIX; failures come back as Spanish descriptions
 * built by DescripcionError. Abrir checks what kind of file the path names, opens it read-only and
 * records its length from fstat. The destructor closes the descriptor unless a move has left it at
 * -1. Leer keeps no file position, so one FicheroLectura can be read from several threads at the
 * same time.
 */
#include "FicheroLectura.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velarion {

std::string DescripcionError(int numero) {
  // The user reads Spanish whatever the system's language: the system's own
  // text only for what no Spanish one covers.
  switch (numero) {
    case ENOENT: return "no existe el fichero o la carpeta";
    case EACCES: return "permiso denegado";
    case EPERM: return "operación no permitida";
    case EISDIR: return "es una carpeta";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    case ENOSPC: return "no queda espacio en el disco";
    case EFBIG: return "el fichero es demasiado grande";
    case EIO: return "error de entrada o salida";
    case EROFS: return "el sistema de ficheros es de solo lectura";
    case EMFILE:
    case ENFILE: return "hay demasiados ficheros abiertos";
    case ENOMEM: return "no hay memoria suficiente";
    case ENAMETOOLONG: return "el nombre del fichero es demasiado largo";
    case EEXIST: return "el fichero ya existe";
    case EBUSY: return "el fichero o el dispositivo está ocupado";
    case EINVAL: return "argumento no válido";
    case ENXIO:
    case ENODEV: return "no existe el dispositivo";
    case EAGAIN: return "el recurso no está disponible por ahora";
    case EBADF: return "descriptor de fichero no válido";
    case EPIPE: return "la tubería está rota";
    case EXDEV: return "el enlace cruza de un sistema de ficheros a otro";
#ifdef ELOOP
    case ELOOP: return "demasiados enlaces simbólicos";
#endif
#ifdef EDQUOT
    case EDQUOT: return "se ha superado la cuota de disco";
#endif
#ifdef ETXTBSY
    case ETXTBSY: return "el fichero está en uso";
#endif
    // Any other number gives the number itself, followed by the generic category's text in
    // parentheses.
    default: return "error del sistema " + std::to_string(numero) + " (" + std::generic_category().message(numero) + ")";
  }
}

// The moved-from object gets -1, so its destructor closes nothing; the length is copied.
FicheroLectura::FicheroLectura(FicheroLectura&& otro) noexcept
    : descriptor_(std::exchange(otro.descriptor_, -1)), longitud_(otro.longitud_) {}

#ifdef _WIN32

Lectura<FicheroLectura> FicheroLectura::Abrir(const std::filesystem::path& ruta) {
  std::error_code ec;
  // not_found is checked before ec, so a missing path always gets the Spanish ENOENT text.
  const auto estado = std::filesystem::status(ruta, ec);
  if (estado.type() == std::filesystem::file_type::not_found) return Fallo{DescripcionError(ENOENT)};
  if (ec) {
    // The system's own error, in Spanish when it is one of the usual ones.
    const std::error_condition condicion = ec.default_error_condition();
    return Fallo{condicion.category() == std::generic_category() ? DescripcionError(condicion.value()) : ec.message()};
  }
  if (std::filesystem::is_directory(estado)) return Fallo{DescripcionError(EISDIR)};
  if (!std::filesystem::is_regular_file(estado)) return Fallo{std::string(kNoEsFicheroDeDatos)};
  int descriptor = -1;
  // _SH_DENYNO lets other processes read and write the file while it is open here.
  if (_wsopen_s(&descriptor, ruta.c_str(), _O_RDONLY | _O_BINARY, _SH_DENYNO, 0) != 0) {
    return Fallo{DescripcionError(errno)};
  }
  struct _stat64 datos {};
  if (_fstat64(descriptor, &datos) != 0) {
    // errno is saved before _close can overwrite it.
    const int numero = errno;
    _close(descriptor);
    return Fallo{DescripcionError(numero)};
  }
  return FicheroLectura(descriptor, static_cast<std::uint64_t>(datos.st_size));
}

FicheroLectura::~FicheroLectura() {
  if (descriptor_ >= 0) _close(descriptor_);
}

Lectura<std::size_t> FicheroLectura::Leer(std::uint64_t posicion, char* destino, std::size_t maximo) const {
  // A read at an offset through the file's handle: no shared position to race on.
  OVERLAPPED donde{};
  donde.Offset = static_cast<DWORD>(posicion);
  donde.OffsetHigh = static_cast<DWORD>(posicion >> 32);
  // ReadFile takes a DWORD count, so requests are capped at 1 GiB; a larger maximo gives a short
  // read that the caller must repeat.
  const DWORD pedido = maximo > 0x40000000u ? 0x40000000u : static_cast<DWORD>(maximo);
  DWORD leidos = 0;
  const auto manejador = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor_));
  if (!ReadFile(manejador, destino, pedido, &leidos, &donde)) {
    const DWORD error = GetLastError();
    // A read at or past the end reports ERROR_HANDLE_EOF, which is turned into the 0 that means
    // end of file.
    if (error == ERROR_HANDLE_EOF) return std::size_t{0};
    // Win32 error codes are not errno numbers, so the system's own text is used here.
    return Fallo{std::system_category().message(static_cast<int>(error))};
  }
  return std::size_t{leidos};
}

#else

Lectura<FicheroLectura> FicheroLectura::Abrir(const std::filesystem::path& ruta) {
  // O_NONBLOCK keeps a FIFO without writer from blocking the open; regular
  // files ignore it.
  const int descriptor = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return Fallo{DescripcionError(errno)};
  struct stat datos {};
  if (::fstat(descriptor, &datos) != 0) {
    const int numero = errno;
    ::close(descriptor);
    return Fallo{DescripcionError(numero)};
  }
  // The type is checked on the open descriptor, so it is the file that was actually opened;
  // anything but a regular file is closed and refused.
  if (!S_ISREG(datos.st_mode)) {
    ::close(descriptor);
    return Fallo{S_ISDIR(datos.st_mode) ? DescripcionError(EISDIR) : std::string(kNoEsFicheroDeDatos)};
  }
  return FicheroLectura(descriptor, static_cast<std::uint64_t>(datos.st_size));
}

FicheroLectura::~FicheroLectura() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

Lectura<std::size_t> FicheroLectura::Leer(std::uint64_t posicion, char* destino, std::size_t maximo) const {
  // pread leaves the descriptor's offset alone, and a call interrupted by a signal is retried
  // rather than reported.
  for (;;) {
    const ssize_t leidos = ::pread(descriptor_, destino, maximo, static_cast<off_t>(posicion));
    // A count of 0 means end of file; a short count is returned as it is.
    if (leidos >= 0) return static_cast<std::size_t>(leidos);
    if (errno != EINTR) return Fallo{DescripcionError(errno)};
  }
}

#endif

}  // namespace velarion
