/*
 * Keeps key and value pairs in one vector, and finds a key by walking it from the front. Insertion
 * order is therefore the storage order, and a lookup takes longer as the map grows. The access
 * methods differ in what they do about a missing key: at throws, value_or returns the fallback,
 * and operator[] inserts.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace oneroom {

// A small map that is walked in insertion order. Like a vector's, its references do not survive an insertion.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  // Takes the entries as they are, without looking for duplicates, so the keys must be distinct: a
  // lookup finds only the first of two equal ones.
  OrderedMap(std::initializer_list<value_type> entries) : entries_(entries) {}

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  auto find(const Key& key) { return std::ranges::find(entries_, key, &value_type::first); }
  auto find(const Key& key) const { return std::ranges::find(entries_, key, &value_type::first); }
  bool contains(const Key& key) const { return find(key) != end(); }

  Value& at(const Key& key) { return Found(find(key))->second; }
  const Value& at(const Key& key) const { return Found(find(key))->second; }
  Value value_or(const Key& key, Value fallback) const {
    const auto entry = find(key);
    return entry == end() ? fallback : entry->second;
  }

  // Even a read through this adds a missing key, at the end and with a value-initialized value.
  Value& operator[](const Key& key) {
    const auto entry = find(key);
    return entry == end() ? entries_.emplace_back(key, Value{}).second : entry->second;
  }

  // Later entries move up to close the gap, so references to them no longer fit either. A missing
  // key changes nothing.
  void erase(const Key& key) {
    if (const auto entry = find(key); entry != end()) entries_.erase(entry);
  }
  void clear() { entries_.clear(); }

  // Order counts: the same entries inserted in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  // Takes and returns the caller's own kind of iterator, so one const method serves both versions
  // of at.
  auto Found(auto entry) const {
    if (entry == end()) throw std::out_of_range("OrderedMap has no such key");
    return entry;
  }

  std::vector<value_type> entries_;
};

}  // namespace oneroom
