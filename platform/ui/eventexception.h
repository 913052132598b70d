// The one edge at which our Qt event handlers stop an exception: Qt does not
// let one unwind through its dispatch, so every handler of ours that can
// raise runs its body through GuardEventHandler, which hands the exception
// to the application. The application reports it later, from the event loop,
// so no message box opens inside a paint or in the middle of a mouse press.
// Handlers that answer Qt (event(), event filters) use the value-returning
// form; signals, timers and actions that reach our code connect through
// GuardedConnect.
#pragma once

#include <QObject>
#include <cstddef>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace platform::ui {

// Hands `error` to the running platform::ui::Application (see
// Application::ReportException); without one (a plain QApplication) its
// message is written to the log.
void HandleEventException(std::exception_ptr error);

// Runs `body`; whatever it throws is handed to HandleEventException and
// goes no further.
template <class Body>
void GuardEventHandler(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
    HandleEventException(std::current_exception());
  }
}

// Runs `body` and returns what it returns; when it throws, the exception is
// handed to HandleEventException and `whenRaised` is returned instead (for
// event() and event filters: whether Qt is to take the event as handled).
template <class Body, class Result = std::invoke_result_t<Body&>>
Result GuardEventHandler(Body&& body, Result whenRaised) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    HandleEventException(std::current_exception());
    return whenRaised;
  }
}

namespace detail {

// Calls `slot` with as many of the signal's leading arguments as it takes,
// as Qt does for a slot with fewer parameters than its signal.
template <class Slot, class Arguments, std::size_t... I>
void CallWithLeading(Slot& slot, Arguments& arguments, std::index_sequence<I...>) {
  if constexpr (std::is_invocable_v<Slot&, std::tuple_element_t<I, Arguments>...>) {
    std::invoke(slot, std::get<I>(arguments)...);
  } else {
    static_assert(sizeof...(I) > 0, "the slot takes none of the signal's arguments");
    if constexpr (sizeof...(I) > 0) CallWithLeading(slot, arguments, std::make_index_sequence<sizeof...(I) - 1>{});
  }
}

}  // namespace detail

// QObject::connect of `signal` to `slot`, a lambda or other callable, run in
// the context of `receiver` (the connection ends with it) behind the edge:
// whatever the slot throws is handed to HandleEventException.
template <class Sender, class Signal, class Slot>
QMetaObject::Connection GuardedConnect(const Sender* sender, Signal signal, const QObject* receiver, Slot slot,
                                       Qt::ConnectionType type = Qt::AutoConnection) {
  static_assert(!std::is_member_function_pointer_v<Slot>, "a member function slot needs its receiver as an object");
  return QObject::connect(
      sender, signal, receiver,
      [slot = std::move(slot)](auto&&... arguments) mutable -> void {
        GuardEventHandler([&] {
          auto all = std::forward_as_tuple(std::forward<decltype(arguments)>(arguments)...);
          detail::CallWithLeading(slot, all, std::make_index_sequence<sizeof...(arguments)>{});
        });
      },
      type);
}

// The same for a member function of `receiver` as the slot.
template <class Sender, class Signal, class Receiver, class Result, class Owner, class... Parameters>
QMetaObject::Connection GuardedConnect(const Sender* sender, Signal signal, Receiver* receiver,
                                       Result (Owner::*slot)(Parameters...),
                                       Qt::ConnectionType type = Qt::AutoConnection) {
  return GuardedConnect(
      sender, signal, static_cast<const QObject*>(receiver),
      [receiver, slot](Parameters... arguments) { (receiver->*slot)(std::forward<Parameters>(arguments)...); }, type);
}

}  // namespace platform::ui
