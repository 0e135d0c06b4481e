#pragma once
// The C++20 coroutine names (std::coroutine_handle, std::suspend_always, ...)
// on every standard library the game is built with. The browser toolchain's
// libc++ still ships them only as <experimental/coroutine>; its compiler
// accepts those, so they are brought into std under their standard names.
// Include this instead of <coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif
