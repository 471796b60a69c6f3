// The windows' pictures as the build packed them (rendered.rcc, a resource
// file of Qt's binary form), taken into the program's read-only data as they
// are: some twenty megabytes of pixels, which the compiler would take
// minutes to read as an array in C++. The pictures then share the program's
// mapped pages, as any resource's data does. Registered by
// loadRenderedPictures() (src/app/startup.cpp).
asm(R"(
    .section .rodata.pel_rendered, "a"
    .balign 16
    .globl pel_rendered_rcc
    .hidden pel_rendered_rcc
pel_rendered_rcc:
    .incbin ")" PEL_RENDERED_RCC R"("
    .previous
)");
