/*
 * Checks that classes registered by the dynamic macros can be found by name, created by name and
 * asked for their bases at run time. Shape is registered for lookup alone, Circle also for
 * creation, so the pair covers both outcomes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CObject.h"

namespace {

class Shape : public CObject {
  DECLARE_DYNAMIC(Shape)
};
IMPLEMENT_DYNAMIC(Shape, CObject)

class Circle : public Shape {
  DECLARE_DYNCREATE(Circle)
 public:
  int radius = 7;
};
IMPLEMENT_DYNCREATE(Circle, Shape)

}  // namespace

TEST(RuntimeClass, CreatesByNameAndKnowsItsBases) {
  std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("Circle"));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(Circle));
  // The 7 comes from the member initialiser, so the object was really constructed as a Circle.
  EXPECT_EQ(static_cast<Circle*>(made.get())->radius, 7);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(Shape)));
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_STREQ(CRuntimeClass::FromName("Shape")->m_lpszClassName, "Shape");
}

TEST(RuntimeClass, RefusesWhatCannotBeCreated) {
  // A class only declared dynamic has no creator; an unknown name has no class.
  EXPECT_EQ(CRuntimeClass::CreateObject("Shape"), nullptr);
  EXPECT_EQ(CRuntimeClass::CreateObject("NoSuchClass"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
  EXPECT_FALSE(RUNTIME_CLASS(Shape)->IsDerivedFrom(RUNTIME_CLASS(Circle)));
}
