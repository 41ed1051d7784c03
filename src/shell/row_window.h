#pragma once
// A window of a table's rows for a list on screen: the rows around one row, read a page at
// a time as the list is scrolled either way, so that a list costs the same at 100,000 rows
// as at a thousand. What a row shows (`Item`) is made by the reader the list hands in.
#include <QHash>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace kv {

template <class Item>
class RowWindow {
public:
    static constexpr int kPage = 100;  // rows read at a time
    using Rows = std::vector<std::pair<int, Item>>;
    // Up to `n` rows after (back: before) record `from`, nearest first, `from` 0 standing for
    // the end the reading starts from.
    using Read = std::function<Rows(int from, bool back, int n)>;

    // The rows around record `at` (0: the last rows): a page before it and, from it on, a
    // page after.
    void load_around(const Read& read, int at)
    {
        recnos_.clear();
        items_.clear();
        row_of_.clear();
        first_ = 0;
        Rows before = read(at, true, kPage + 1);
        more_before_ = int(before.size()) > kPage;
        if (more_before_) before.pop_back();
        for (auto it = before.rbegin(); it != before.rend(); ++it)
            push_back(it->first, std::move(it->second));
        more_after_ = false;
        if (at) {
            // From the row before: the row itself comes first where it is visible.
            Rows after = read(before.empty() ? 0 : before.front().first, false, kPage + 2);
            more_after_ = int(after.size()) > kPage + 1;
            if (more_after_) after.pop_back();
            for (auto& [r, t] : after) push_back(r, std::move(t));
        }
    }

    // The page before the first row or after the last, not yet in the window; empty when
    // there is none. add() puts it in.
    Rows next_page(const Read& read, bool back)
    {
        if (recnos_.empty() || !(back ? more_before_ : more_after_)) return {};
        Rows rows = read(back ? recnos_.front() : recnos_.back(), back, kPage + 1);
        bool& more = back ? more_before_ : more_after_;
        more = int(rows.size()) > kPage;
        if (more) rows.pop_back();
        return rows;
    }
    void add(Rows rows, bool back)
    {
        for (auto& [r, t] : rows) {
            if (back) {
                --first_;
                recnos_.push_front(r);
                items_.push_front(std::move(t));
                row_of_.insert(r, first_);
            } else {
                push_back(r, std::move(t));
            }
        }
    }

    int size() const { return int(recnos_.size()); }
    // The row of record `recno`, -1 when the window does not hold it.
    int row(int recno) const
    {
        const auto it = row_of_.constFind(recno);
        return it == row_of_.constEnd() ? -1 : *it - first_;
    }
    int recno_at(int row) const { return recnos_[size_t(row)]; }
    const Item& item(int row) const { return items_[size_t(row)]; }
    Item& item(int row) { return items_[size_t(row)]; }
    bool more_before() const { return more_before_; }
    bool more_after() const { return more_after_; }

private:
    void push_back(int r, Item t)
    {
        row_of_.insert(r, first_ + int(recnos_.size()));
        recnos_.push_back(r);
        items_.push_back(std::move(t));
    }

    std::deque<int> recnos_;
    std::deque<Item> items_;
    QHash<int, int> row_of_;  // record number to row, counted from `first_`
    int first_ = 0;           // lowered by each page read before the first row
    bool more_before_ = false, more_after_ = false;
};

}  // namespace kv
