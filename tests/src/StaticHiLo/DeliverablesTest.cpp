/*
 * Loads two shared libraries side by side and checks that each carries its own private copy of the
 * message and memory support. Probe resolves the C entries through the library's own handle, so a
 * call on a never lands in b. The messages of both arrive at the fixture's one desktop, where the
 * tests read which set each came from.
 */
#include <dlfcn.h>

#include "HiLoFixture.h"

namespace {

using hilotest::HiLoTest;

// One loaded deliverable, its entries resolved through its own handle.
class Probe {
 public:
  // RTLD_LOCAL keeps the names of one library out of the other's symbol lookup; RTLD_NOW turns an
  // unresolved function into a failed load, which SetUp reports.
  explicit Probe(const char* library) : handle_(::dlopen((std::string(PROBE_DIR) + library).c_str(), RTLD_NOW | RTLD_LOCAL)) {}
  ~Probe() {
    if (handle_) ::dlclose(handle_);
  }
  bool loaded() const { return handle_ != nullptr; }
  template <typename F>
  F entry(const char* name) const {
    return reinterpret_cast<F>(::dlsym(handle_, name));
  }
  bool open(const char* set) const { return entry<bool (*)(const char*)>("Probe_Open")(set); }
  void close() const { entry<void (*)()>("Probe_Close")(); }
  QLB_MSG handle() const { return entry<QLB_MSG (*)()>("Probe_Handle")(); }
  QLB_RESP show(long id) const { return entry<QLB_RESP (*)(long)>("Probe_Show")(id); }
  void* malloc(unsigned n) const { return entry<void* (*)(unsigned)>("Probe_Malloc")(n); }
  void free(void* p) const { entry<void (*)(void*)>("Probe_Free")(p); }

 private:
  void* handle_;
};

class DeliverablesTest : public HiLoTest {
 protected:
  void SetUp() override {
    HiLoTest::SetUp();
    ASSERT_TRUE(a.loaded()) << ::dlerror();
    ASSERT_TRUE(b.loaded()) << ::dlerror();
  }
  Probe a{"libHiLoProbeA.so"};
  Probe b{"libHiLoProbeB.so"};
};

TEST_F(DeliverablesTest, EachDeliverableHoldsAHandleOfItsOwn) {
  ASSERT_TRUE(a.open("TESTMOD"));
  EXPECT_NE(a.handle(), nullptr);
  EXPECT_EQ(b.handle(), nullptr);
  a.show(5);
  EXPECT_EQ(desktop.shown.back().set, "TESTMOD");
  b.show(5);
  // Without an open set of its own, b must not borrow the one a has opened: the set name stays
  // empty.
  EXPECT_EQ(desktop.shown.back().set, "");
  EXPECT_EQ(desktop.shown.back().style, '!');

  ASSERT_TRUE(b.open("OTHER"));
  EXPECT_NE(b.handle(), a.handle());
  b.show(5);
  EXPECT_EQ(desktop.shown.back().text, "Anderes Modul");
  a.close();
  EXPECT_EQ(a.handle(), nullptr);
  EXPECT_NE(b.handle(), nullptr);
  b.close();
}

TEST_F(DeliverablesTest, TheSupportLibraryStaysHiddenInsideEachDeliverable) {
  for (const Probe* p : {&a, &b}) {
    // The exported entry proves that the lookup works, so the nulls that follow mean hidden names.
    EXPECT_NE(p->entry<void*>("Probe_Open"), nullptr);
    EXPECT_EQ(p->entry<void*>("_Z14Qlb_ModMsgInitPKc"), nullptr);
    EXPECT_EQ(p->entry<void*>("_Z16Qlb_ModMsgHandlev"), nullptr);
    EXPECT_EQ(p->entry<void*>("_Z10Qlb_Mallocj"), nullptr);
  }
}

TEST_F(DeliverablesTest, AnExhaustedHeapIsReportedThroughTheAskingDeliverablesSet) {
  ASSERT_TRUE(a.open("TESTMOD"));
  kiv::failNextAllocations(1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(a.malloc(16), nullptr);
  // Each armed failure is used up by one allocation, so it is armed anew for b; the later b.malloc
  // succeeds.
  kiv::failNextAllocations(1);
  EXPECT_EQ(b.malloc(16), nullptr);
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(reports().size(), 2u);
  EXPECT_NE(reports()[0].find("Testmodul: kein Speicher mehr"), std::string::npos);
  EXPECT_NE(reports()[1].find("Allgemein: kein Speicher mehr"), std::string::npos);
  void* block = b.malloc(16);
  EXPECT_NE(block, nullptr);
  b.free(block);
  EXPECT_EQ(reports().size(), 2u);
  a.close();
}

}  // namespace
