/*
 * Holds the port texts in four languages and turns an error raised by using a port into one of
 * them. The readable rows exist only at compile time, since ReadableRows is consteval; kTable is
 * built from them by ScrambleTable, and Text reads one row and language from it with the caller's
 * key. PortProblemText sorts an exception. An error of the serial library goes by its system error
 * number and by whether it came while opening. Any other exception becomes OtherError with its own
 * message.
 */
#include "editor/transferdialogtexts.h"

#include <system_error>

#include "editor/languagetable.h"
#include "link/serialerror.h"

namespace editor {
namespace {

// Polish, English, Greek, German; in the order of PortText. Only the
// scrambled table below is kept in the program.
consteval auto ReadableRows() {
  return std::to_array<LanguageRow>({
    // NoPorts
    {{"Nie znaleziono portu szeregowego. Podłącz kabel odbiornika (adapter USB) i otwórz to okno ponownie.",
      "No serial port found. Connect the receiver's cable (USB adapter) and open this window again.",
      "Δεν βρέθηκε σειριακή θύρα. Συνδέστε το καλώδιο του δέκτη (προσαρμογέας USB) και ανοίξτε ξανά αυτό το παράθυρο.",
      "Keine serielle Schnittstelle gefunden. Schließen Sie das Receiverkabel (USB-Adapter) an und öffnen Sie dieses Fenster erneut."}},
    // AccessDenied
    {{"Nie masz prawa otworzyć %1. Poproś administratora o dodanie konta do grupy właściciela urządzenia (zwykle \"dialout\") i zaloguj się ponownie.",
      "You may not open %1. Ask the administrator to add your account to the group that owns the device (usually \"dialout\"), then log in again.",
      "Δεν επιτρέπεται να ανοίξετε τη θύρα %1. Ζητήστε από τον διαχειριστή να προσθέσει τον λογαριασμό σας στην ομάδα της συσκευής (συνήθως \"dialout\") και συνδεθείτε ξανά.",
      "Sie dürfen %1 nicht öffnen. Bitten Sie den Administrator, Ihr Konto der Gruppe des Geräts (meist \"dialout\") hinzuzufügen, und melden Sie sich neu an."}},
    // InUse
    {{"Port %1 jest zajęty przez inny program. Zamknij ten program i spróbuj ponownie.",
      "%1 is in use by another program. Close that program and try again.",
      "Η θύρα %1 χρησιμοποιείται από άλλο πρόγραμμα. Κλείστε το και δοκιμάστε ξανά.",
      "%1 wird von einem anderen Programm benutzt. Beenden Sie es und versuchen Sie es erneut."}},
    // Missing
    {{"Port %1 nie istnieje. Sprawdź, czy adapter jest podłączony.",
      "%1 is not present. Check that the adapter is plugged in.",
      "Η θύρα %1 δεν υπάρχει. Ελέγξτε ότι ο προσαρμογέας είναι συνδεδεμένος.",
      "%1 ist nicht vorhanden. Prüfen Sie, ob der Adapter eingesteckt ist."}},
    // NotSerial
    {{"%1 nie jest portem szeregowym.",
      "%1 is not a serial port.",
      "Η συσκευή %1 δεν είναι σειριακή θύρα.",
      "%1 ist keine serielle Schnittstelle."}},
    // Lost
    {{"Utracono połączenie z %1. Sprawdź kabel i adapter.",
      "The connection to %1 was lost. Check the cable and the adapter.",
      "Η σύνδεση με τη θύρα %1 χάθηκε. Ελέγξτε το καλώδιο και τον προσαρμογέα.",
      "Die Verbindung zu %1 ist abgerissen. Prüfen Sie Kabel und Adapter."}},
    // OtherError
    {{"Nie można użyć portu %1: %2",
      "%1 cannot be used: %2",
      "Η θύρα %1 δεν μπορεί να χρησιμοποιηθεί: %2",
      "%1 kann nicht benutzt werden: %2"}},
  });
}
// A row added to the enum without one here, or the reverse, stops the build; the order of the rows
// is not checked.
static_assert(ReadableRows().size() == static_cast<std::size_t>(PortText::Count), "one row per text");

// The table's byte size is worked out from the same rows as a template argument, so its storage is
// fixed at compile time.
constexpr auto kTable = ScrambleTable<TableBytes(ReadableRows())>(ReadableRows());

// std::make_error_code on an errc gives a generic code whose value is the matching errno, so this
// compares against EACCES, EBUSY and the like without naming them.
bool Is(int error, std::errc condition) { return std::make_error_code(condition).value() == error; }

}  // namespace

QString Text(PortText key, int language, std::string_view unscrambleKey) {
  return kTable.Text(static_cast<std::size_t>(key), language, unscrambleKey);
}

QString PortProblemText(const std::exception& error, const QString& port, int language,
                        std::string_view unscrambleKey) {
  // Texts that name only the device get the port as %1.
  const auto text = [&](PortText key) {
    return Text(key, language, unscrambleKey).arg(port);
  };
  // OtherError also takes the exception's own message as %2, so an unsorted cause is still worded.
  const auto other = [&] {
    return Text(PortText::OtherError, language, unscrambleKey).arg(port, QString::fromUtf8(error.what()));
  };
  // Only the serial library's errors carry a system error number; any other exception, a
  // std::bad_alloc for one, goes straight to OtherError.
  const auto* serial = dynamic_cast<const serport::ESerialPort*>(&error);
  if (!serial) return other();
  const int code = serial->WinCode();
  // Whether the error came while opening decides between Missing and Lost for a device that is not
  // there.
  const bool opening = serial->Code() == serport::kErrOpen;
  // The checks run in this order: no right to the device first, then busy, then a device that
  // refuses a serial ioctl.
  if (Is(code, std::errc::permission_denied) || Is(code, std::errc::operation_not_permitted))
    return text(PortText::AccessDenied);
  if (Is(code, std::errc::device_or_resource_busy)) return text(PortText::InUse);
  if (Is(code, std::errc::inappropriate_io_control_operation)) return text(PortText::NotSerial);
  const bool gone = Is(code, std::errc::no_such_file_or_directory) || Is(code, std::errc::no_such_device) ||
                    Is(code, std::errc::no_such_device_or_address);
  // A vanished device at open is Missing, so ENODEV with kErrOpen gives Missing; the same ENODEV
  // on a later read gives Lost.
  if (opening && gone) return text(PortText::Missing);
  // EIO counts as Lost whether or not the port was being opened.
  if (gone || Is(code, std::errc::io_error)) return text(PortText::Lost);
  // Any other number, zero included, falls back to the library's own words.
  return other();
}

}  // namespace editor
