#pragma once
// The message layer every deliverable compiles in: one message handle of the
// deliverable's own, its set opened and closed by name, message boxes for a
// message number or an inline text, and message texts. While the handle is
// null every call goes to the host's common store.
#include <cstdint>

#include "MessageStore.h"

bool Qlb_ModMsgInit(const char* setName);
void Qlb_ModMsgTerm();
QLB_MSG Qlb_ModMsgHandle();
bool Qlb_ModMsgIsReady();

// Boxes; the values for the text's placeholders follow the reference. They
// are gathered with their kinds, so the store can check the text against them.
namespace kiv::modmsg {
QLB_RESP box(intptr_t reference, long extra, int kind, const MessageArgs& args);
const char* text(intptr_t reference, const MessageArgs& args);
unsigned textInto(intptr_t reference, char* buffer, const MessageArgs& args);
inline intptr_t ref(long id) { return static_cast<intptr_t>(id); }
inline intptr_t ref(const char* text) { return reinterpret_cast<intptr_t>(text); }
}  // namespace kiv::modmsg

// Each kind has a number and a text form, plain and with the store's extra value first.
#define QLB_MODMSG_FAMILY(suffix, kind)                                                         \
  template <typename... A>                                                                      \
  QLB_RESP Qlb_ModMsg##suffix(long id, const A&... values) {                                    \
    return kiv::modmsg::box(kiv::modmsg::ref(id), 0, kind, kiv::messageArgs(values...));        \
  }                                                                                             \
  template <typename... A>                                                                      \
  QLB_RESP Qlb_ModMsg##suffix(const char* text, const A&... values) {                           \
    return kiv::modmsg::box(kiv::modmsg::ref(text), 0, kind, kiv::messageArgs(values...));      \
  }                                                                                             \
  template <typename... A>                                                                      \
  QLB_RESP Qlb_ModMsgEx##suffix(long extra, long id, const A&... values) {                      \
    return kiv::modmsg::box(kiv::modmsg::ref(id), extra, kind, kiv::messageArgs(values...));    \
  }                                                                                             \
  template <typename... A>                                                                      \
  QLB_RESP Qlb_ModMsgEx##suffix(long extra, const char* text, const A&... values) {             \
    return kiv::modmsg::box(kiv::modmsg::ref(text), extra, kind, kiv::messageArgs(values...));  \
  }

QLB_MODMSG_FAMILY(, QLB_MSG_DEFINED)
QLB_MODMSG_FAMILY(YesNo, QLB_MSG_YESNO)
QLB_MODMSG_FAMILY(YesNoCancel, QLB_MSG_YESNOCANCEL)
QLB_MODMSG_FAMILY(Ok, QLB_MSG_OK)
QLB_MODMSG_FAMILY(OkCancel, QLB_MSG_OKCANCEL)
QLB_MODMSG_FAMILY(RetryCancel, QLB_MSG_RETRYCANCEL)
QLB_MODMSG_FAMILY(AbortRetryIgnore, QLB_MSG_ABORTRETRYIGNORE)

#undef QLB_MODMSG_FAMILY

// The text of a message, owned by the store.
const char* Qlb_ModMsgGet(long id);
const char* Qlb_ModMsgGet(int id);
// The text copied into the buffer of size bytes; a null buffer becomes a
// zeroed heap block (400 bytes for size 0) that the caller frees with
// Qlb_Free. Null only when no block could be had.
const char* Qlb_ModMsgGetBuf(long id, char* buffer, unsigned size);
const char* Qlb_ModMsgGetBuf(int id, char* buffer, unsigned size);
// Makes sure *buffer points to a buffer (see above) and returns it.
char* Qlb_ModMsgBuffer(char** buffer, unsigned size);

// Formatted texts, owned by the store.
template <typename... A>
const char* Qlb_ModMsgSprintf(long id, const A&... values) {
  return kiv::modmsg::text(kiv::modmsg::ref(id), kiv::messageArgs(values...));
}
template <typename... A>
const char* Qlb_ModMsgSprintf(const char* text, const A&... values) {
  return kiv::modmsg::text(kiv::modmsg::ref(text), kiv::messageArgs(values...));
}
const char* Qlb_ModMsgVSprintf(long id, const kiv::MessageArgs& args);
const char* Qlb_ModMsgVSprintf(int id, const kiv::MessageArgs& args);
// Formatted into a buffer of 400 bytes; the count of bytes written.
template <typename... A>
unsigned Qlb_ModMsgSprintfBuf(long id, char* buffer, const A&... values) {
  return kiv::modmsg::textInto(kiv::modmsg::ref(id), buffer, kiv::messageArgs(values...));
}
template <typename... A>
unsigned Qlb_ModMsgSprintfBuf(const char* text, char* buffer, const A&... values) {
  return kiv::modmsg::textInto(kiv::modmsg::ref(text), buffer, kiv::messageArgs(values...));
}
unsigned Qlb_ModMsgVSprintfBuf(long id, char* buffer, const kiv::MessageArgs& args);
unsigned Qlb_ModMsgVSprintfBuf(int id, char* buffer, const kiv::MessageArgs& args);

// The title of the boxes: a text, or the text of message id (0: the default).
const char* Qlb_ModSetTitle(const char* text);
const char* Qlb_ModSetTitle(long id);
const char* Qlb_ModSetTitle(int id);
