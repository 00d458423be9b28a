/*
 * Turns a list of wanted resources into gtest checks against one container. Each Expected names a
 * resource and the kind it must read as, with an optional pixel size and a frame count. Pictures
 * builds such a list for many names of one size, and Joined concatenates lists. ExpectResources
 * needs both the stored file name and the bytes before it calls DescribeResource, so a missing
 * entry yields one failure and no further checks for it.
 */
#pragma once

// Checks shared by the content tests: a named resource is present and reads as
// the kind the game uses it as.

#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

#include "resources/runtime/resource_container.h"
#include "resources/runtime/resource_info.h"

namespace brisknot::resources::testing {

struct Expected {
  QString name;
  ResourceKind kind;
  std::optional<QSize> size = std::nullopt;  // where the game draws it 1:1
  int frames = 1;
};

// A missing name adds a failure but does not stop the loop, so one run reports every absent
// resource.
inline void ExpectResources(const ResourceContainer& container, const std::vector<Expected>& expected) {
  for (const Expected& wanted : expected) {
    const std::optional<QString> fileName = container.FileNameOf(wanted.name);
    const std::optional<QByteArray> bytes = container.Data(wanted.name);
    if (!fileName || !bytes) {
      ADD_FAILURE() << "missing: " << wanted.name.toStdString();
      continue;
    }
    const ResourceInfo info = DescribeResource(*fileName, *bytes);
    EXPECT_EQ(info.kind, wanted.kind) << fileName->toStdString();
    EXPECT_TRUE(info.readable) << fileName->toStdString();
    if (wanted.size) {
      EXPECT_EQ(info.pixelSize, *wanted.size) << fileName->toStdString();
    }
    // Frames are compared only for animations; for every other kind the frames field, default 1,
    // is ignored.
    if (wanted.kind == ResourceKind::kAnimation) {
      EXPECT_EQ(info.frames, wanted.frames) << fileName->toStdString();
    }
  }
}

inline std::vector<Expected> Pictures(const QStringList& names, std::optional<QSize> size = std::nullopt) {
  std::vector<Expected> expected;
  for (const QString& name : names) expected.push_back({name, ResourceKind::kPicture, size});
  return expected;
}

template <typename... Lists>
std::vector<Expected> Joined(const Lists&... lists) {
  std::vector<Expected> all;
  (all.insert(all.end(), lists.begin(), lists.end()), ...);
  return all;
}

}  // namespace brisknot::resources::testing
