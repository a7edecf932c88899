#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace pictavo {

// The parts of the window that show the editor's state, each reported on its own so that a
// view updates only what changed. Pixels are not among them: a surface tells its own view
// (SurfaceObserver).
enum class ViewPart {
    Title,      // the window title
    Canvas,     // whether the canvas shows, picBack's colour
    Layout,     // index: the LayoutArea bits whose rectangles may have moved
    Menu,       // index: the top-level menu whose items changed
    Document,   // index: a strip entry's caption, place or visibility
    Documents,  // a document was added: the strip grows and its pictures moved
    Layers,     // the current layer or a layer's visibility
    Tools,      // the pressed tool button, the option strip shown and its marker
    Swatch,     // index: the colour slot picClr(index)
    Readout,    // index: the read-out txtClr(index)
    Brushes,    // which brush browser shows
    Selection,  // the select tool's frame shpSel
    History,    // the current document's history moved, or another document became current
};

struct ViewChange {
    ViewPart part;
    int index = -1;
};

// The model's one line to its views. The main window listens; without a listener (core
// tests, the command-line tool) nobody is told.
class ViewNotifier {
public:
    using Listener = std::function<void(ViewChange)>;

    void Listen(Listener listener) { mListener = std::move(listener); }
    void Notify(ViewChange change) const {
        if (mListener) mListener(change);
    }

private:
    Listener mListener;
};

// A value that a view shows: assigning a different value tells the view, so that no writer
// can forget to. As with a surface, a view watches a place, not a value: a copy starts
// unwatched and an assignment keeps the target's watch.
template <typename T>
class Watched {
public:
    Watched() = default;
    explicit Watched(T value) : mValue(std::move(value)) {}
    Watched(const Watched& other) noexcept(std::is_nothrow_copy_constructible_v<T>)
        : mValue(other.mValue) {}
    Watched& operator=(const Watched& other) { return *this = other.mValue; }
    Watched& operator=(const T& value) {
        if (mValue == value) return *this;
        mValue = value;
        if (mNotifier) mNotifier->Notify(mChange);
        return *this;
    }

    operator const T&() const { return mValue; }
    const T& operator*() const { return mValue; }
    const T* operator->() const { return &mValue; }

    void Watch(const ViewNotifier* notifier, ViewChange change) {
        mNotifier = notifier;
        mChange = change;
    }

private:
    T mValue{};
    const ViewNotifier* mNotifier = nullptr;
    ViewChange mChange{ViewPart::Title};
};

}  // namespace pictavo
