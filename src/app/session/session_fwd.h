#pragma once

// The session's types by name only, for headers that hold a pointer or a member pointer: their
// full headers stay in the .cpp files that use them.
class SessionState;
class UserstateController;
class SideMenuState;
class PrintTemplateStore;
class PrinterStore;
class PdfAssetStore;
class DayRegisterStore;
