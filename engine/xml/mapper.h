#pragma once
// Declares a data class's XML shape once: the same `void Serialize(xml::Mapper& m)` reads an element
// into the object or writes the object out as an element, by element and attribute names.
//
//   struct Setting {
//     std::string name, value;
//     void Serialize(engine::xml::Mapper& m) { m.Attribute("name", name); m.Text(value); }
//   };
//   struct ConfigData {
//     std::vector<Setting> settings;
//     void Serialize(engine::xml::Mapper& m) { m.List("settings", "setting", settings); }
//   };
//
// Reading: a missing attribute or element leaves the field as it was (its default); attributes and
// elements the class does not name are ignored; a value that does not read as its type fails the whole
// read. Field values: bool ("true"/"false", also "1"/"0" when read), int, unsigned, std::int64_t, float,
// double (invariant "."), std::string (exactly as written, never trimmed), enums through a table of
// names, std::optional of any of these (none when missing, not written when none), nested classes with
// their own Serialize, and classes that read and write their element themselves (see CustomXml).

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/xml/node.h"
#include "engine/xml/writer.h"

namespace engine::xml {

class Mapper;

// One entry of an enum's XML table. The text is the exact, case-sensitive value in the file: the
// enumerator's name ({"Left", Direction::Left}) or any explicit value ({"-1", ElementType::Start}).
template <class E>
struct EnumName {
  std::string_view text;
  E value;
};

// The table parameter of the Mapper calls; a plain array of EnumName converts to it.
template <class E>
using EnumNames = std::type_identity_t<std::span<const EnumName<E>>>;

// A class mapped field by field.
template <class T>
concept Mappable = requires(T& value, Mapper& m) {
  value.Serialize(m);
};

// A class that reads its element itself (inner XML, inner text, child element names) and writes its
// element's content itself (CDATA sections, say). ReadXml answers false when the element is not valid;
// WriteXml receives the element already named by its owner.
template <class T>
concept CustomXml = requires(T& value, const T& constValue, const Node& in, NodeWriter& out) {
  { value.ReadXml(in) } -> std::same_as<bool>;
  constValue.WriteXml(out);
};

namespace detail {

bool FromText(std::string_view text, bool& value);
bool FromText(std::string_view text, int& value);
bool FromText(std::string_view text, unsigned& value);
bool FromText(std::string_view text, std::int64_t& value);
bool FromText(std::string_view text, float& value);
bool FromText(std::string_view text, double& value);
bool FromText(std::string_view text, std::string& value);

std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(unsigned value);
std::string ToText(std::int64_t value);
std::string ToText(float value);
std::string ToText(double value);
inline const std::string& ToText(const std::string& value) { return value; }

template <class T>
concept Scalar = requires(std::string_view text, T& value) {
  { detail::FromText(text, value) } -> std::same_as<bool>;
};

template <class T>
constexpr std::string_view TypeName() {
  if constexpr (std::is_same_v<T, bool>) return "bool";
  if constexpr (std::is_same_v<T, int>) return "int";
  if constexpr (std::is_same_v<T, unsigned>) return "unsigned int";
  if constexpr (std::is_same_v<T, std::int64_t>) return "64-bit int";
  if constexpr (std::is_same_v<T, float>) return "float";
  if constexpr (std::is_same_v<T, double>) return "double";
  return "text";
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// How a field's value meets its text: the scalar conversions, or an enum's table.
struct ScalarCodec {};
template <class E>
struct EnumCodec {
  std::span<const EnumName<E>> names;
};

}  // namespace detail

class Mapper {
 public:
  bool IsReading() const { return reading_; }

  // An attribute of the current element.
  template <class T>
  void Attribute(std::string_view name, T& value) {
    AttributeWith(name, value, detail::ScalarCodec{});
  }
  template <class E>
  void Attribute(std::string_view name, E& value, EnumNames<E> names) {
    AttributeWith(name, value, detail::EnumCodec<E>{names});
  }

  // The first child element of that name: its text as a value, or a nested or custom class.
  template <class T>
  void Element(std::string_view name, T& value) {
    ElementWith(name, value, detail::ScalarCodec{});
  }
  template <class E>
  void Element(std::string_view name, E& value, EnumNames<E> names) {
    ElementWith(name, value, detail::EnumCodec<E>{names});
  }

  // The current element's own text as a value (`<setting name="volume">0.5</setting>`).
  template <class T>
  void Text(T& value) {
    TextWith(value, detail::ScalarCodec{});
  }
  template <class E>
  void Text(E& value, EnumNames<E> names) {
    TextWith(value, detail::EnumCodec<E>{names});
  }

  // Child elements named `itemName`, one per item, directly inside the current element. Reading
  // replaces the items when at least one such element is there, and keeps them otherwise.
  template <class T>
  void Repeated(std::string_view itemName, std::vector<T>& items) {
    RepeatedWith(itemName, items, detail::ScalarCodec{});
  }
  template <class E>
  void Repeated(std::string_view itemName, std::vector<E>& items, EnumNames<E> names) {
    RepeatedWith(itemName, items, detail::EnumCodec<E>{names});
  }

  // A wrapper element holding one `itemName` element per item (`<settings><setting/>...</settings>`).
  // Reading replaces the items when the wrapper is there (an empty wrapper empties them) and keeps
  // them otherwise; elements of other names inside the wrapper are ignored. Writing always writes the
  // wrapper, as `<settings></settings>` when there are no items.
  template <class T>
  void List(std::string_view wrapperName, std::string_view itemName, std::vector<T>& items) {
    ListWith(wrapperName, itemName, items, detail::ScalarCodec{});
  }
  template <class E>
  void List(std::string_view wrapperName, std::string_view itemName, std::vector<E>& items,
            EnumNames<E> names) {
    ListWith(wrapperName, itemName, items, detail::EnumCodec<E>{names});
  }

  // A class rejects what it read: the whole read fails with this message. The first failure is kept.
  void Fail(std::string message);
  bool Failed() const { return !error_->empty(); }

  // A mapper that reads `in` into an existing object (`value.Serialize(mapper)`), or writes an object
  // into `out`; the first failure lands in `error`. Read, ReadFirst and Write in serializer.h wrap these.
  Mapper(const Node& in, std::string& error) : reading_(true), in_(in), error_(&error), path_(in.Name()) {}
  Mapper(NodeWriter& out, std::string& error)
      : reading_(false), out_(&out), error_(&error), path_(out.Name()) {}

 private:
  Mapper(const Node& in, std::string* error, std::string path)
      : reading_(true), in_(in), error_(error), path_(std::move(path)) {}
  Mapper(NodeWriter& out, std::string* error, std::string path)
      : reading_(false), out_(&out), error_(error), path_(std::move(path)) {}

  void FailValue(std::string_view text, std::string_view typeName, std::string_view where);

  // --- text of one value ---
  template <class T, class Codec>
  bool ReadText(std::string_view text, T& value, const Codec& codec, std::string_view where) {
    if constexpr (detail::IsOptional<T>::value) {
      typename T::value_type inner{};
      if (!ReadText(text, inner, codec, where)) return false;
      value = std::move(inner);
      return true;
    } else if constexpr (std::is_same_v<Codec, detail::ScalarCodec>) {
      static_assert(!std::is_enum_v<T>,
                    "an enum field needs its table of names: m.Attribute(name, field, kNames)");
      static_assert(detail::Scalar<T>, "this type has no text form; map it as an element");
      if (detail::FromText(text, value)) return true;
      FailValue(text, detail::TypeName<T>(), where);
      return false;
    } else {
      for (const auto& entry : codec.names) {
        if (entry.text == text) {
          value = entry.value;
          return true;
        }
      }
      FailValue(text, "listed value", where);
      return false;
    }
  }

  template <class T, class Codec>
  bool WriteText(const T& value, const Codec& codec, std::string& text, std::string_view where) {
    if constexpr (std::is_same_v<Codec, detail::ScalarCodec>) {
      static_assert(!std::is_enum_v<T>,
                    "an enum field needs its table of names: m.Attribute(name, field, kNames)");
      static_assert(detail::Scalar<T>, "this type has no text form; map it as an element");
      text = detail::ToText(value);
      return true;
    } else {
      for (const auto& entry : codec.names) {
        if (entry.value == value) {
          text = std::string(entry.text);
          return true;
        }
      }
      Fail("the value of " + std::string(where) + " is missing from its table of names");
      return false;
    }
  }

  // --- one element holding one value ---
  template <class T, class Codec>
  void ReadElement(const Node& node, T& value, const Codec& codec, const std::string& path) {
    if constexpr (detail::IsOptional<T>::value) {
      typename T::value_type inner{};
      ReadElement(node, inner, codec, path);
      if (!Failed()) value = std::move(inner);
    } else if constexpr (Mappable<T>) {
      Mapper nested(node, error_, path);
      value.Serialize(nested);
    } else if constexpr (CustomXml<T>) {
      if (!value.ReadXml(node)) Fail(path + " could not be read");
    } else {
      ReadText(node.Text(), value, codec, path);
    }
  }

  template <class T, class Codec>
  void WriteElement(NodeWriter element, const T& value, const Codec& codec, const std::string& path) {
    if constexpr (Mappable<T>) {
      Mapper nested(element, error_, path);
      // Serialize is one function for both directions; while writing it only reads the fields.
      const_cast<T&>(value).Serialize(nested);
    } else if constexpr (CustomXml<T>) {
      value.WriteXml(element);
    } else {
      std::string text;
      if (WriteText(value, codec, text, path)) element.AddText(text);
    }
  }

  template <class T, class Codec>
  void AttributeWith(std::string_view name, T& value, const Codec& codec) {
    static_assert(!Mappable<T> && !CustomXml<T>, "an attribute holds a single value, not a class");
    const std::string where = path_ + "/@" + std::string(name);
    if (reading_) {
      if (const auto text = in_->Attribute(name)) ReadText(*text, value, codec, where);
      return;
    }
    if constexpr (detail::IsOptional<T>::value) {
      if (!value) return;
      std::string text;
      if (WriteText(*value, codec, text, where)) out_->SetAttribute(name, text);
    } else {
      std::string text;
      if (WriteText(value, codec, text, where)) out_->SetAttribute(name, text);
    }
  }

  template <class T, class Codec>
  void ElementWith(std::string_view name, T& value, const Codec& codec) {
    const std::string path = path_ + "/" + std::string(name);
    if (reading_) {
      if (const auto child = in_->Child(name)) ReadElement(*child, value, codec, path);
      return;
    }
    if constexpr (detail::IsOptional<T>::value) {
      if (value) WriteElement(out_->AddElement(name), *value, codec, path);
    } else {
      WriteElement(out_->AddElement(name), value, codec, path);
    }
  }

  template <class T, class Codec>
  void TextWith(T& value, const Codec& codec) {
    static_assert(!Mappable<T> && !CustomXml<T>, "an element's text holds a single value, not a class");
    if (reading_) {
      ReadText(in_->Text(), value, codec, path_);
      return;
    }
    std::string text;
    if constexpr (detail::IsOptional<T>::value) {
      if (value && WriteText(*value, codec, text, path_)) out_->AddText(text);
    } else {
      if (WriteText(value, codec, text, path_)) out_->AddText(text);
    }
  }

  template <class T, class Codec>
  void ReadItems(const Node& parent, std::string_view itemName, std::vector<T>& items, const Codec& codec,
                 const std::string& path) {
    std::vector<T> read;
    for (const Node& child : parent.Children(itemName)) {
      T item{};
      ReadElement(child, item, codec, path);
      if (Failed()) return;
      read.push_back(std::move(item));
    }
    items = std::move(read);
  }

  template <class T, class Codec>
  void WriteItems(NodeWriter parent, std::string_view itemName, const std::vector<T>& items,
                  const Codec& codec, const std::string& path) {
    for (const T& item : items) WriteElement(parent.AddElement(itemName), item, codec, path);
  }

  template <class T, class Codec>
  void RepeatedWith(std::string_view itemName, std::vector<T>& items, const Codec& codec) {
    const std::string path = path_ + "/" + std::string(itemName);
    if (reading_) {
      if (in_->Child(itemName)) ReadItems(*in_, itemName, items, codec, path);
      return;
    }
    WriteItems(*out_, itemName, items, codec, path);
  }

  template <class T, class Codec>
  void ListWith(std::string_view wrapperName, std::string_view itemName, std::vector<T>& items,
                const Codec& codec) {
    const std::string path = path_ + "/" + std::string(wrapperName) + "/" + std::string(itemName);
    if (reading_) {
      if (const auto wrapper = in_->Child(wrapperName)) ReadItems(*wrapper, itemName, items, codec, path);
      return;
    }
    WriteItems(out_->AddElement(wrapperName), itemName, items, codec, path);
  }

  bool reading_;
  std::optional<Node> in_;
  NodeWriter* out_ = nullptr;
  std::string* error_;
  std::string path_;  // "data/levels/level", for messages
};

}  // namespace engine::xml
