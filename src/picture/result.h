#pragma once

// How the core reports failure. An operation that may fail (a file read or write, a decoder,
// a saver) returns a Result: its value, or a Failure that names what went wrong. Exceptions
// are kept for the errors the editor raises by number (UnsupportedIconSize, error 10001).

#include <optional>
#include <utility>
#include <variant>

#include <QString>

namespace pictavo {

enum class FailureKind {
    CannotRead,     // a file could not be opened or read
    CannotWrite,    // a file could not be written whole; an earlier file is left as it was
    NotRecognised,  // the bytes are not of the kind asked for
    Malformed,      // they are, but break the format's rules or end too soon
    TooLarge,       // they ask for more than the reader takes on
};

// The kind is for callers that act on it; the text, in English, for the command line and logs.
struct Failure {
    FailureKind kind;
    QString text;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : mState(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : mState(std::in_place_index<1>, std::move(failure)) {}

    bool Ok() const { return mState.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // The value; only on success.
    const T& Value() const& { return std::get<0>(mState); }
    T& Value() & { return std::get<0>(mState); }
    T&& Value() && { return std::get<0>(std::move(mState)); }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }
    // The value, or `fallback` on failure.
    T ValueOr(T fallback) const& { return Ok() ? Value() : std::move(fallback); }
    T ValueOr(T fallback) && { return Ok() ? std::move(*this).Value() : std::move(fallback); }

    // Why there is no value; only on failure.
    const Failure& Error() const { return std::get<1>(mState); }

private:
    std::variant<T, Failure> mState;
};

// The result of an operation that returns nothing but success: `return {};` on success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : mFailure(std::move(failure)) {}

    bool Ok() const { return !mFailure; }
    explicit operator bool() const { return Ok(); }
    const Failure& Error() const { return *mFailure; }

private:
    std::optional<Failure> mFailure;
};

}  // namespace pictavo
