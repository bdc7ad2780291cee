#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/EnumNames.h"

namespace varnok {

/// A map that is walked in insertion order. A value keeps its address until it is removed, even across Sort.
template <typename Key, typename Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;
    /// Text keys are looked up without a copy.
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) { AddAll(initial); }
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    int Count() const { return static_cast<int>(size()); }
    bool Contains(KeyView key) const { return index.contains(key); }

    Value* Find(KeyView key) { return Locate(key); }
    const Value* Find(KeyView key) const { return Locate(key); }

    /// Throws std::out_of_range, naming the key.
    Value& At(KeyView key) { return Require(key); }
    const Value& At(KeyView key) const { return Require(key); }

    /// The value, appended as a default one when the key is new.
    Value& operator[](KeyView key) {
        Value* existing = Locate(key);
        return existing ? *existing : Append(key, Value());
    }

    /// Throws std::invalid_argument, naming the key, when it is taken.
    Value& Add(KeyView key, Value value) {
        if (Contains(key)) {
            throw std::invalid_argument("the key " + Describe(key) + " is there twice");
        }
        return Append(key, std::move(value));
    }

    /// Leaves a key that is taken as it is, and says whether it added.
    bool TryAdd(KeyView key, Value value) {
        const bool isNew = !Contains(key);
        if (isNew) {
            Append(key, std::move(value));
        }
        return isNew;
    }

    /// Replaces the value where it stands, or appends it.
    Value& Set(KeyView key, Value value) {
        Value* existing = Locate(key);
        return existing ? *existing = std::move(value) : Append(key, std::move(value));
    }

    bool Remove(KeyView key) {
        const auto found = index.find(key);
        if (found == index.end()) {
            return false;
        }
        entries.erase(found->second);
        index.erase(found);
        return true;
    }

    void Clear() {
        index.clear();
        entries.clear();
    }

    /// Reorders by `less(entry, entry)`; equal entries keep their order.
    template <typename Less>
    void Sort(Less less) {
        entries.sort(less);
    }

    void SortByKey() {
        Sort([](const Entry& a, const Entry& b) { return a.first < b.first; });
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const Entry& entry : entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    static std::string Describe(KeyView key) {
        if constexpr (NamedEnum<Key>) {
            return ToName(key);
        } else if constexpr (std::is_enum_v<Key> || std::is_integral_v<Key>) {
            return std::to_string(static_cast<long long>(key));
        } else if constexpr (std::is_convertible_v<KeyView, std::string_view>) {
            return '"' + std::string(std::string_view(key)) + '"';
        } else {
            return "asked for";
        }
    }

    Value* Locate(KeyView key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }

    Value& Require(KeyView key) const {
        Value* value = Locate(key);
        if (!value) {
            throw std::out_of_range("no entry has the key " + Describe(key));
        }
        return *value;
    }

    Value& Append(KeyView key, Value value) {
        const auto entry = entries.emplace(entries.end(), Key(key), std::move(value));
        index.emplace(entry->first, entry);
        return entry->second;
    }

    template <typename Entries>
    void AddAll(const Entries& source) {
        for (const auto& [key, value] : source) {
            Add(key, value);
        }
    }

    std::list<Entry> entries;
    std::map<Key, typename std::list<Entry>::iterator, std::less<>> index;
};

} // namespace varnok
