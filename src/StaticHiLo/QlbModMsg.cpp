/*
 * Forwards message calls to the store together with the deliverable's one handle, which
 * Qlb_ModMsgInit sets and Qlb_ModMsgTerm hands over for closing. A number or an inline text is
 * first packed into a single reference by ref, so boxes and formatted texts share one path through
 * box, text and textInto.
 */
#include "QlbModMsg.h"

#include "Qlb_Malloc.h"

namespace {

// The deliverable's own handle: each deliverable compiles this file in with
// hidden symbols, so opening a set here leaves every other one as it is.
QLB_MSG moduleHandle = nullptr;

}  // namespace

bool Qlb_ModMsgInit(const char* setName) {
  moduleHandle = Qlb_AppMsgInit(setName);
  return moduleHandle != nullptr;
}

void Qlb_ModMsgTerm() { Qlb_AppMsgTerm(&moduleHandle); }

QLB_MSG Qlb_ModMsgHandle() { return moduleHandle; }

bool Qlb_ModMsgIsReady() { return true; }

namespace kiv::modmsg {

QLB_RESP box(intptr_t reference, long extra, int kind, const MessageArgs& args) {
  return Qlb__Msg(moduleHandle, reference, args, extra, kind);
}

const char* text(intptr_t reference, const MessageArgs& args) {
  return Qlb__MsgSprintf(moduleHandle, reference, nullptr, args);
}

unsigned textInto(intptr_t reference, char* buffer, const MessageArgs& args) {
  return Qlb_MsgH_vsprintf(moduleHandle, reference, buffer, args);
}

}  // namespace kiv::modmsg

using kiv::modmsg::ref;

const char* Qlb_ModMsgGet(long id) { return Qlb__MsgGet(moduleHandle, ref(id), nullptr, 0); }
const char* Qlb_ModMsgGet(int id) { return Qlb_ModMsgGet(static_cast<long>(id)); }

char* Qlb_ModMsgBuffer(char** buffer, unsigned size) {
  if (!buffer) return nullptr;
  // Only a null *buffer is replaced, so a caller's own buffer passes through whatever size says.
  if (!*buffer) *buffer = static_cast<char*>(Qlb_Calloc(size ? size : QLB_MSG_BUFSIZE));
  return *buffer;
}

const char* Qlb_ModMsgGetBuf(long id, char* buffer, unsigned size) {
  // The address taken is that of this function's own parameter: a block allocated there does not
  // change the caller's pointer variable.
  if (!Qlb_ModMsgBuffer(&buffer, size)) return nullptr;
  // Size 0 goes on as it came: the store takes it as the 400 bytes allocated here.
  return Qlb_MsgHGet(moduleHandle, ref(id), buffer, size);
}
const char* Qlb_ModMsgGetBuf(int id, char* buffer, unsigned size) {
  return Qlb_ModMsgGetBuf(static_cast<long>(id), buffer, size);
}

const char* Qlb_ModMsgVSprintf(long id, const kiv::MessageArgs& args) { return kiv::modmsg::text(ref(id), args); }
const char* Qlb_ModMsgVSprintf(int id, const kiv::MessageArgs& args) {
  return Qlb_ModMsgVSprintf(static_cast<long>(id), args);
}

unsigned Qlb_ModMsgVSprintfBuf(long id, char* buffer, const kiv::MessageArgs& args) {
  return kiv::modmsg::textInto(ref(id), buffer, args);
}
unsigned Qlb_ModMsgVSprintfBuf(int id, char* buffer, const kiv::MessageArgs& args) {
  return Qlb_ModMsgVSprintfBuf(static_cast<long>(id), buffer, args);
}

const char* Qlb_ModSetTitle(const char* text) { return Qlb_MsgSetTitle(text); }
// Id 0 skips the lookup and passes null, which stands for the default title.
const char* Qlb_ModSetTitle(long id) { return Qlb_MsgSetTitle(id ? Qlb_ModMsgGet(id) : nullptr); }
// Without this overload a literal 0 would be ambiguous between the pointer and the long form.
const char* Qlb_ModSetTitle(int id) { return Qlb_ModSetTitle(static_cast<long>(id)); }
