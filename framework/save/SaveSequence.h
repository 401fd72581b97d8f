/*
 * Adapts a folder walk to a range-based for loop. Iterators hold only a pointer to the sequence,
 * which owns the walk and the current element; advancing calls Step, which overwrites that
 * element, and a null pointer means the end. The sequence must therefore stay in place and outlive
 * its iterators.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

#include "framework/save/SaveFolderWalk.h"
#include "framework/utilities/ObjectFormatter.h"

namespace framework::save {

// The lazy result of LoadAll: each step reads one more file. An empty entry stands for a file
// that could not be read; files whose object does not convert to T are skipped. Single pass.
template <class T>
class SaveSequence {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::optional<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        Iterator() = default;
        // Reads the first file at once, so that * is valid straight after begin().
        explicit Iterator(SaveSequence* sequence) : _sequence(sequence) { Advance(); }

        reference operator*() const { return *_sequence->_current; }
        pointer operator->() const { return &*_sequence->_current; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        // Returns nothing, since the previous element has already been overwritten.
        void operator++(int) { Advance(); }
        // Compares sequence pointers, not positions: its use is to tell a running iterator from a
        // finished one.
        bool operator==(const Iterator& other) const { return _sequence == other._sequence; }

    private:
        void Advance() {
            if (_sequence != nullptr && !_sequence->Step()) {
                _sequence = nullptr;
            }
        }

        SaveSequence* _sequence = nullptr;
    };

    explicit SaveSequence(SaveFolderWalk walk) : _walk(std::move(walk)) {}

    // Each call advances the shared walk; it does not start again at the first file.
    Iterator begin() { return Iterator(this); }
    Iterator end() { return Iterator(); }

private:
    bool Step() {
        SaveFolderWalk::Entry entry;
        while (_walk.Next(entry)) {
            if (!entry.save) {
                // Fills the outer optional with an empty inner one, which the loop body sees as an
                // unreadable file.
                _current.emplace();
                return true;
            }
            std::optional<T> object = utilities::ObjectFormatter::Cast<T>(*entry.save, true);
            if (object) {
                _current.emplace(std::move(object));
                return true;
            }
        }
        _current.reset();
        return false;
    }

    SaveFolderWalk _walk;
    // The outer optional is empty before the first step and after the last; the inner one is empty
    // for an unreadable file.
    std::optional<std::optional<T>> _current;
};

}  // namespace framework::save
