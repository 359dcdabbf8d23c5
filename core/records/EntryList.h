#pragma once
// A list of records numbered from 1: its entries are the elements 1 to UpperBound(),
// and element 0 is never an entry (it holds defaults or all-zero content and is never
// stored). The list always has its element 0, so an empty list has UpperBound() == 0.

#include <span>
#include <stdexcept>
#include <vector>

// An index outside a list is a raised failure, as in every release build: callers that walk a
// list past its end (a measurement with fewer depth rows than the first) end their job with it
// instead of reading or writing outside the list.
[[noreturn]] inline void ThrowIndexOutOfRange() {
    throw std::out_of_range("インデックスが有効範囲にありません。");
}

template <typename T>
class EntryList {
public:
    // An empty list whose element 0 is all-zero content.
    EntryList() : items_(1) {}

    // An empty list whose element 0 is the given record.
    explicit EntryList(const T& element0) : items_(1, element0) {}

    // Number of entries, the upper bound of the list.
    int UpperBound() const { return int(items_.size()) - 1; }
    bool IsEmpty() const { return items_.size() == 1; }

    T& operator[](int index) { return items_[Checked(index)]; }
    const T& operator[](int index) const { return items_[Checked(index)]; }

    // True when index names an entry (1 to UpperBound()).
    bool HasEntry(int index) const { return index >= 1 && index <= UpperBound(); }

    T& Element0() { return items_.front(); }
    const T& Element0() const { return items_.front(); }

    // Drops every entry; element 0 becomes the given record.
    void Reset(const T& element0 = T{}) { items_.assign(1, element0); }

    // Sets the upper bound, keeping the entries up to it by position; entries added at
    // the end start as all-zero content.
    void Resize(int upperBound) { items_.resize(std::size_t(upperBound < 0 ? 0 : upperBound) + 1); }

    // Adds an entry at the end and answers its index.
    int Append(const T& entry) {
        items_.push_back(entry);
        return UpperBound();
    }

    // Removes entry index (1 to UpperBound()); the entries after it move up by one.
    void Remove(int index) {
        if (!HasEntry(index)) ThrowIndexOutOfRange();
        items_.erase(items_.begin() + index);
    }

    // The entries 1 to UpperBound(), for range-for loops.
    std::span<T> Entries() { return std::span<T>(items_).subspan(1); }
    std::span<const T> Entries() const { return std::span<const T>(items_).subspan(1); }

    bool operator==(const EntryList&) const = default;

private:
    std::size_t Checked(int index) const {
        if (index < 0 || index >= int(items_.size())) ThrowIndexOutOfRange();
        return std::size_t(index);
    }

    std::vector<T> items_;
};
