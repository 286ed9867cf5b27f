/* Without .init_array nothing refers to the application object, so the dialog drops out. */
ENTRY(_start)
SECTIONS {
    . = 0xA0008000;
    .text : { *(.text*) *(.rodata*) }
    .data : ALIGN(0x1000) { *(.data*) *(.bss*) }
    /DISCARD/ : { *(.init_array*) *(.ARM.exidx*) *(.note*) }
}
