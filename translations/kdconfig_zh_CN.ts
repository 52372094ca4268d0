<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActionTypeTable</name>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>IR</source>
        <translation>红外</translation>
    </message>
    <message>
        <source>I/O</source>
        <translation>I/O</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>继电器</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>环路</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>GPIO</source>
        <translation>GPIO</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>rs232 : Initialization failed</source>
        <translation>RS232：初始化失败</translation>
    </message>
    <message>
        <source>ir : Initialization failed</source>
        <translation>红外：初始化失败</translation>
    </message>
    <message>
        <source>GPIO : Initialization failed</source>
        <translation>GPIO：初始化失败</translation>
    </message>
    <message>
        <source>Relay : Initialization failed</source>
        <translation>继电器：初始化失败</translation>
    </message>
    <message>
        <source>Delay : not enougth</source>
        <translation>延时：字段不足</translation>
    </message>
    <message>
        <source>Compare : Initialization failed</source>
        <translation>比较：初始化失败</translation>
    </message>
    <message>
        <source>LED : Initialization failed</source>
        <translation>LED：初始化失败</translation>
    </message>
    <message>
        <source>Page : Initialization failed</source>
        <translation>页面：初始化失败</translation>
    </message>
    <message>
        <source>Loop : Initialization failed</source>
        <translation>环路：初始化失败</translation>
    </message>
    <message>
        <source>toggle : Initialization failed</source>
        <translation>切换：初始化失败</translation>
    </message>
    <message>
        <source>too more events</source>
        <translation>事件过多</translation>
    </message>
    <message>
        <source>rs232 data over</source>
        <translation>数据过长</translation>
    </message>
    <message>
        <source>event no success=0</source>
        <translation>未成功的事件=0</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>%1 (reading %2)</source>
        <translation>%1（读取%2时）</translation>
    </message>
    <message>
        <source>the data ends at byte %1, in the middle of %2 (%3 more bytes needed)</source>
        <translation>数据在第 %1 字节处结束，%2 不完整（还需要 %3 字节）</translation>
    </message>
    <message>
        <source>a 32-bit number</source>
        <translation>一个 32 位数</translation>
    </message>
    <message>
        <source>a 16-bit number</source>
        <translation>一个 16 位数</translation>
    </message>
    <message>
        <source>a length byte</source>
        <translation>一个长度字节</translation>
    </message>
    <message>
        <source>a block of bytes</source>
        <translation>一个字节块</translation>
    </message>
    <message>
        <source>the string at byte %1 claims %2 bytes, but the data ends at byte %3</source>
        <translation>第 %1 字节处的字符串声明有 %2 字节，但数据在第 %3 字节处结束</translation>
    </message>
    <message>
        <source>the list at byte %1 claims %2 entries, but the data ends at byte %3</source>
        <translation>第 %1 字节处的列表声明有 %2 项，但数据在第 %3 字节处结束</translation>
    </message>
    <message>
        <source>the project header</source>
        <translation>项目文件头</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>按键 %1</translation>
    </message>
    <message>
        <source>the function list</source>
        <translation>功能列表</translation>
    </message>
    <message>
        <source>the library name</source>
        <translation>库名称</translation>
    </message>
    <message>
        <source>the function count</source>
        <translation>功能数量</translation>
    </message>
    <message>
        <source>the library claims %1 functions, more than the %2 bytes left can hold</source>
        <translation>库声明有 %1 个功能，超出剩余 %2 字节所能容纳的数量</translation>
    </message>
    <message>
        <source>function %1</source>
        <translation>功能 %1</translation>
    </message>
    <message>
        <source>%1 bytes follow %2</source>
        <translation>%2 之后还有 %1 字节</translation>
    </message>
    <message>
        <source>the library</source>
        <translation>库</translation>
    </message>
    <message>
        <source>the last key</source>
        <translation>最后一个按键</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>ORV-MK1,ORV-MK1B  %1 version</source>
        <translation>ORV-MK1,ORV-MK1B  %1 版</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CBaseButton</name>
    <message>
        <source>Key %1</source>
        <translation>按键 %1</translation>
    </message>
    <message>
        <source>Key %1 %2</source>
        <translation>按键 %1 %2</translation>
    </message>
</context>
<context>
    <name>CDlgAsk</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CDlgCheckProgram</name>
    <message>
        <source>Check Program</source>
        <translation>检查程序</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>检查结果</translation>
    </message>
    <message>
        <source>Double-click a finding, or press Enter on it, to select its key, event and action</source>
        <translation>双击某条结果或在其上按回车键，即可选中其按键、事件和动作</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>严重程度</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No findings: the keypad receives the program as the lists show it.</source>
        <translation>没有发现问题：键盘收到的程序与列表所示一致。</translation>
    </message>
    <message>
        <source>%1 error(s), %2 warning(s). Errors: the keypad would receive something other than the lists show. Warnings: something is likely wrong.</source>
        <translation>%1 个错误，%2 个警告。错误：键盘收到的内容将与列表所示不同。警告：某处可能有误。</translation>
    </message>
    <message>
        <source>The program has changed since this check, and these findings may name other keys, events and actions than it holds now. &quot;Check Again&quot; checks the program as it is.</source>
        <translation>自这次检查以来程序已经改变，这些结果可能指向程序现在没有的按键、事件和动作。“重新检查”会按程序当前的内容检查。</translation>
    </message>
</context>
<context>
    <name>CDlgClearAll</name>
    <message>
        <source>Clearing</source>
        <translation>正在清除</translation>
    </message>
    <message>
        <source>Clear progress</source>
        <translation>清除进度</translation>
    </message>
</context>
<context>
    <name>CDlgEditLib</name>
    <message>
        <source>Open Lib</source>
        <translation>打开库</translation>
    </message>
    <message>
        <source>New Lib</source>
        <translation>新建库</translation>
    </message>
    <message>
        <source>Save Edit</source>
        <translation>保存编辑</translation>
    </message>
    <message>
        <source>Save Name as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please Create a new lib name</source>
        <translation>请新建一个库名称</translation>
    </message>
    <message>
        <source>Can Not Open The File</source>
        <translation>无法打开该文件</translation>
    </message>
</context>
<context>
    <name>CDlgIREditLib</name>
    <message>
        <source>IR Edit</source>
        <translation>红外编辑</translation>
    </message>
    <message>
        <source>IR Lib Name:</source>
        <translation>红外库名称：</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>New Function</source>
        <translation>新建功能</translation>
    </message>
    <message>
        <source>Delete Function</source>
        <translation>删除功能</translation>
    </message>
    <message>
        <source>Rename For Function</source>
        <translation>重命名功能</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Please Create a new function</source>
        <translation>请新建一个功能</translation>
    </message>
    <message>
        <source>Please select a Item for list</source>
        <translation>请在列表中选择一项</translation>
    </message>
</context>
<context>
    <name>CDlgKeyNormal</name>
    <message>
        <source>Add key action</source>
        <translation>添加按键动作</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>松开</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Repeat delay</source>
        <translation>重复延时</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>组 %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>亮度 %1</translation>
    </message>
    <message>
        <source>Page Class</source>
        <translation>页面类别</translation>
    </message>
    <message>
        <source>Page Num</source>
        <translation>页面编号</translation>
    </message>
    <message>
        <source>Toggle Class</source>
        <translation>切换类别</translation>
    </message>
    <message>
        <source>Toggle Num</source>
        <translation>切换编号</translation>
    </message>
    <message>
        <source>Repeat Interval:</source>
        <translation>重复间隔：</translation>
    </message>
    <message>
        <source>Key Action Type</source>
        <translation>按键动作类型</translation>
    </message>
    <message>
        <source>LED Brightness</source>
        <translation>LED 亮度</translation>
    </message>
    <message>
        <source>Key Group</source>
        <translation>按键组</translation>
    </message>
    <message>
        <source>Key Name</source>
        <translation>按键名称</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>CDlgKeySys</name>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Period in minutes</source>
        <translation>周期（分钟）</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>CDlgKeyVirt</name>
    <message>
        <source>AddKey</source>
        <translation>添加按键</translation>
    </message>
    <message>
        <source>Virtual Key</source>
        <translation>虚拟按键</translation>
    </message>
    <message>
        <source>Virtual key is custom, <byte value="xd"/>generally controlled by another looped KD.<byte value="xd"/>Press &quot;Add&quot; to add this key to action list.</source>
        <translation>虚拟按键是自定义按键，<byte value="xd"/>通常由环路中的另一台 KD 控制。<byte value="xd"/>按“添加”将此按键加入动作列表。</translation>
    </message>
    <message>
        <source>Key Name</source>
        <translation>按键名称</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source> Set</source>
        <translation> 设置</translation>
    </message>
</context>
<context>
    <name>CDlgNewName</name>
    <message>
        <source>A library name cannot contain &quot;/&quot;.</source>
        <translation>库名称不能包含“/”。</translation>
    </message>
    <message>
        <source>A library name cannot contain &quot;\&quot;.</source>
        <translation>库名称不能包含“\”。</translation>
    </message>
    <message>
        <source>A library name cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>库名称不能是“.”或“..”。</translation>
    </message>
    <message>
        <source>A library name cannot contain control characters.</source>
        <translation>库名称不能包含控制字符。</translation>
    </message>
    <message>
        <source>NewName</source>
        <translation>新名称</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Please create a new function name</source>
        <translation>请新建一个功能名称</translation>
    </message>
    <message>
        <source>Please create a new lib name</source>
        <translation>请新建一个库名称</translation>
    </message>
    <message>
        <source>the name is aready exsit in the Library</source>
        <translation>库中已存在该名称</translation>
    </message>
    <message>
        <source>The Function name is already exist</source>
        <translation>该功能名称已存在</translation>
    </message>
</context>
<context>
    <name>CDlgPanel</name>
    <message>
        <source>Output Port Selection</source>
        <translation>输出端口选择</translation>
    </message>
    <message>
        <source>Enable RS232/IR</source>
        <translation>启用 RS232/红外</translation>
    </message>
</context>
<context>
    <name>CDlgProgress</name>
    <message>
        <source>Uploading</source>
        <translation>正在上传</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>上传进度</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDlgRs232EditLib</name>
    <message>
        <source>EditRs232Lib</source>
        <translation>编辑 RS232 库</translation>
    </message>
    <message>
        <source>RS232 Lib Name:</source>
        <translation>RS232 库名称：</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>功能：</translation>
    </message>
    <message>
        <source>New Function</source>
        <translation>新建功能</translation>
    </message>
    <message>
        <source>Delete Function</source>
        <translation>删除功能</translation>
    </message>
    <message>
        <source>Data Format</source>
        <translation>数据格式</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>End Char For ASCII Format</source>
        <translation>ASCII 格式的结束符</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Carriage return</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>回车换行</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>数据：</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Data Bit:</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Stop Bit:</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>校验:</translation>
    </message>
    <message>
        <source>Please Create a new function name</source>
        <translation>请新建一个功能名称</translation>
    </message>
    <message>
        <source>no item</source>
        <translation>没有项目</translation>
    </message>
    <message>
        <source>The function &quot;%1&quot; cannot be saved: a function name cannot contain &quot;:&quot;.</source>
        <translation>无法保存功能“%1”：功能名称不能包含“:”。</translation>
    </message>
</context>
<context>
    <name>CDlgTraffic</name>
    <message>
        <source>Traffic</source>
        <translation>通信记录</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the traffic</source>
        <translation>保存通信记录</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear the traffic</source>
        <translation>清除通信记录</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The traffic could not be saved to %1: %2</source>
        <translation>无法将通信记录保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>CLibraryChooser</name>
    <message>
        <source>Lib Name:</source>
        <translation>库名称：</translation>
    </message>
    <message>
        <source>Change Lib</source>
        <translation>更换库</translation>
    </message>
    <message>
        <source>Edit Lib</source>
        <translation>编辑库</translation>
    </message>
    <message>
        <source>Lib name is empty</source>
        <translation>库名称为空</translation>
    </message>
    <message>
        <source>Funciton name is empty</source>
        <translation>功能名称为空</translation>
    </message>
    <message>
        <source>No Such Lib</source>
        <translation>没有该库</translation>
    </message>
    <message>
        <source>the lib is destroyed</source>
        <translation>该库已损坏</translation>
    </message>
    <message>
        <source>No Such Function</source>
        <translation>没有该功能</translation>
    </message>
    <message>
        <source>The File is already destroyed</source>
        <translation>该文件已损坏</translation>
    </message>
</context>
<context>
    <name>CLinkEngine</name>
    <message>
        <source>can&apos;t not Find USB</source>
        <translation>找不到 USB</translation>
    </message>
    <message>
        <source>Please connect the USB Wire first.</source>
        <translation>请先连接 USB 线。</translation>
    </message>
    <message>
        <source>Connect Unsuccess,Please check it</source>
        <translation>连接失败，请检查</translation>
    </message>
    <message>
        <source>the device was removed</source>
        <translation>设备已被移除</translation>
    </message>
    <message>
        <source>the machine is being clear</source>
        <translation>设备正在清除</translation>
    </message>
    <message>
        <source>send data ing</source>
        <translation>正在发送数据</translation>
    </message>
    <message>
        <source>Please connect with COM or USB first.</source>
        <translation>请先通过 COM 或 USB 连接。</translation>
    </message>
    <message>
        <source>Clear all the parameters of the machine,<byte value="xd"/>are you sure ? </source>
        <translation>将清除设备的全部参数，<byte value="xd"/>确定吗？</translation>
    </message>
    <message>
        <source>The machine is being clearing</source>
        <translation>设备正在清除</translation>
    </message>
    <message>
        <source>Clear all data? <byte value="xd"/>
Yes or No ?</source>
        <translation>清除全部数据？<byte value="xd"/>
是或否？</translation>
    </message>
    <message>
        <source>The connection to the keypad was lost during the upload: %1 of %2 frames were sent. The keypad&apos;s program is incomplete; connect it again and upload again.</source>
        <translation>上传期间与键盘的连接已断开：已发送 %2 帧中的 %1 帧。键盘中的程序不完整；请重新连接并再次上传。</translation>
    </message>
    <message>
        <source>Unusual the machine,<byte value="xd"/>are you sure ? </source>
        <translation>将设备设为特殊模式，<byte value="xd"/>确定吗？</translation>
    </message>
    <message>
        <source>set success,please reboot device!</source>
        <translation>设置成功，请重启设备！</translation>
    </message>
    <message>
        <source>Please Open Com</source>
        <translation>请打开 COM 端口</translation>
    </message>
    <message>
        <source>The &quot;Unusual&quot; command may not have reached the keypad: the write to its port did not complete. Check the connection and send it again.</source>
        <translation>“特殊设置”命令可能没有到达键盘：向其端口的写入没有完成。请检查连接后重新发送。</translation>
    </message>
</context>
<context>
    <name>CPageView3</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Please Add a Action in Action List</source>
        <translation>请在动作列表中添加一个动作</translation>
    </message>
</context>
<context>
    <name>CPageView3Casd</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Key No.</source>
        <translation>按键编号</translation>
    </message>
    <message>
        <source>Event Name:</source>
        <translation>事件名称：</translation>
    </message>
</context>
<context>
    <name>CPageView3Cmp</name>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Compaer Mode:</source>
        <translation>比较模式：</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Ascii</source>
        <translation>Ascii</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>End Char For ASCII Format</source>
        <translation>ASCII 格式的结束符</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Carriage Return</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>回车换行</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>清除数据</translation>
    </message>
    <message>
        <source>Event Name:</source>
        <translation>事件名称：</translation>
    </message>
</context>
<context>
    <name>CPageView3Delay</name>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>0.5S</source>
        <translation>0.5 秒</translation>
    </message>
    <message>
        <source>Half Second</source>
        <translation>半秒</translation>
    </message>
</context>
<context>
    <name>CPageView3IO</name>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>In</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>IO</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出电平</translation>
    </message>
    <message>
        <source>Event Name:</source>
        <translation>事件名称：</translation>
    </message>
</context>
<context>
    <name>CPageView3Ir</name>
    <message>
        <source>Function:</source>
        <translation>功能：</translation>
    </message>
    <message>
        <source>Send Ir Once</source>
        <translation>发送一次红外</translation>
    </message>
    <message>
        <source>More Time</source>
        <translation>多次</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>执行：</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>载波</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>CPageView3Ledp</name>
    <message>
        <source>Button %d</source>
        <translation>按钮 %d</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On/All Off</source>
        <translation>开/全部关</translation>
    </message>
    <message>
        <source>On/Group Off</source>
        <translation>开/同组关</translation>
    </message>
    <message>
        <source>Light Action</source>
        <translation>灯光动作</translation>
    </message>
</context>
<context>
    <name>CPageView3Page</name>
    <message>
        <source>Page 1</source>
        <translation>页面 1</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Active No.</source>
        <translation>激活编号</translation>
    </message>
    <message>
        <source>Event Name:</source>
        <translation>事件名称：</translation>
    </message>
</context>
<context>
    <name>CPageView3Relay</name>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
</context>
<context>
    <name>CPageView3Rs232</name>
    <message>
        <source>Lib Function:</source>
        <translation>库功能：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>Send RS232 Once</source>
        <translation>发送一次 RS232</translation>
    </message>
    <message>
        <source>More Time</source>
        <translation>多次</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>执行：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>校验:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Data Bit:</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Stop Bit:</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>数据：</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>ascii</source>
        <translation>ascii</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hex</translation>
    </message>
    <message>
        <source>End Char For Ascii Format</source>
        <translation>ASCII 格式的结束符</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Carriage Return</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>回车换行</translation>
    </message>
    <message>
        <source>Event Name</source>
        <translation>事件名称</translation>
    </message>
    <message>
        <source>no selecte port</source>
        <translation>未选择端口</translation>
    </message>
    <message>
        <source>Please input data or select RS232 lib</source>
        <translation>请输入数据或选择 RS232 库</translation>
    </message>
</context>
<context>
    <name>CPageView3Toggle</name>
    <message>
        <source>Button %d</source>
        <translation>按钮 %d</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>Toggle Start</source>
        <translation>切换起始</translation>
    </message>
    <message>
        <source>Event Name:</source>
        <translation>事件名称：</translation>
    </message>
</context>
<context>
    <name>CRepeatControls</name>
    <message>
        <source>Send No. of Transmission Strings</source>
        <translation>发送字符串的次数</translation>
    </message>
    <message>
        <source>Delay Time between String</source>
        <translation>字符串之间的延时</translation>
    </message>
</context>
<context>
    <name>CRsCom</name>
    <message>
        <source>No indicate m_hwnd</source>
        <translation>未指定窗口</translation>
    </message>
    <message>
        <source>Not CreateThread</source>
        <translation>无法创建线程</translation>
    </message>
    <message>
        <source>have not opened COM</source>
        <translation>尚未打开 COM 端口</translation>
    </message>
</context>
<context>
    <name>CRsComIo</name>
    <message>
        <source>the device was closed or unplugged</source>
        <translation>设备已被关闭或拔出</translation>
    </message>
</context>
<context>
    <name>CSimulatedKeypad</name>
    <message>
        <source>kdsim was found neither beside kdconfig nor on the PATH</source>
        <translation>在 kdconfig 所在目录和 PATH 中都找不到 kdsim</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>%1 did not name its device</source>
        <translation>%1 没有给出其设备</translation>
    </message>
</context>
<context>
    <name>CTaviApp</name>
    <message>
        <source>The simulated keypad could not be started: %1.</source>
        <translation>无法启动模拟键盘：%1。</translation>
    </message>
</context>
<context>
    <name>CTaviDlg</name>
    <message>
        <source>Delete Event</source>
        <translation>删除事件</translation>
    </message>
    <message>
        <source>Remove Empty Events</source>
        <translation>移除空事件</translation>
    </message>
    <message>
        <source>Clear All Events</source>
        <translation>清除全部事件</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>删除动作</translation>
    </message>
    <message>
        <source>Move Action Up</source>
        <translation>上移动作</translation>
    </message>
    <message>
        <source>Move Action Down</source>
        <translation>下移动作</translation>
    </message>
    <message>
        <source>Clear All Actions</source>
        <translation>清除全部动作</translation>
    </message>
    <message>
        <source>Set Output Port</source>
        <translation>设置输出端口</translation>
    </message>
    <message>
        <source>Set ID No.</source>
        <translation>设置 ID 号</translation>
    </message>
    <message>
        <source>Set Machine Type</source>
        <translation>设置机型</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>连接(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;USB</source>
        <translation>&amp;USB</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>断开(&amp;D)</translation>
    </message>
    <message>
        <source>Chec&amp;k Program</source>
        <translation>检查程序(&amp;K)</translation>
    </message>
    <message>
        <source>U&amp;pload</source>
        <translation>上传(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>U&amp;nusual</source>
        <translation>特殊设置(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Traffic</source>
        <translation>通信记录(&amp;T)</translation>
    </message>
    <message>
        <source>The upload was cancelled: %1 of %2 frames were sent. The keypad&apos;s program is incomplete; upload again.</source>
        <translation>上传已取消：已发送 %2 帧中的 %1 帧。键盘中的程序不完整；请重新上传。</translation>
    </message>
    <message>
        <source>The upload has ended, but the keypad did not confirm the clear before it.<byte value="xd"/>It may still hold parts of its old program: check the connection and upload again.</source>
        <translation>上传已结束，但键盘在此之前没有确认清除。<byte value="xd"/>它可能仍保留部分旧程序：请检查连接并重新上传。</translation>
    </message>
    <message>
        <source>The upload has ended, but the keypad did not acknowledge %1 of the %2 frames sent.<byte value="xd"/>The keypad may not hold the whole program: check the connection and upload again.</source>
        <translation>上传已结束，但已发送的 %2 帧中有 %1 帧键盘没有应答。<byte value="xd"/>键盘中的程序可能不完整：请检查连接并重新上传。</translation>
    </message>
    <message>
        <source>The connection to the keypad was lost while it was being cleared: it may still hold its program. Connect it again and clear it again.</source>
        <translation>清除期间与键盘的连接已断开：键盘可能仍保留其程序。请重新连接并再次清除。</translation>
    </message>
    <message>
        <source>The keypad did not confirm the clear: it may still hold its program. Check the connection and clear it again.</source>
        <translation>键盘没有确认清除：它可能仍保留其程序。请检查连接并再次清除。</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Action</source>
        <translation>复制动作(&amp;A)</translation>
    </message>
    <message>
        <source>Copy &amp;Event</source>
        <translation>复制事件(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Duplicate Action</source>
        <translation>创建动作副本(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Paste Event</source>
        <translation>粘贴事件(&amp;P)</translation>
    </message>
    <message>
        <source>No selected action to copy</source>
        <translation>没有选中要复制的动作</translation>
    </message>
    <message>
        <source>No selected event to copy</source>
        <translation>没有选中要复制的事件</translation>
    </message>
    <message>
        <source>The clipboard holds no action strings to paste</source>
        <translation>剪贴板中没有可粘贴的动作字符串</translation>
    </message>
    <message>
        <source>No selected event to paste into</source>
        <translation>没有选中要粘贴到的事件</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>The clipboard holds no event to paste</source>
        <translation>剪贴板中没有可粘贴的事件</translation>
    </message>
    <message>
        <source>Paste Event</source>
        <translation>粘贴事件</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>添加出错</translation>
    </message>
    <message>
        <source>error no cursel</source>
        <translation>错误：没有当前选择</translation>
    </message>
    <message>
        <source>No selected item to duplicate</source>
        <translation>没有选中要创建副本的项目</translation>
    </message>
    <message>
        <source>Duplicate Action</source>
        <translation>创建动作副本</translation>
    </message>
    <message>
        <source>The project could not be saved to %1:<byte value="xd"/>%2<byte value="xd"/>The file on disk has not been changed.</source>
        <translation>无法将项目保存到 %1：<byte value="xd"/>%2<byte value="xd"/>磁盘上的文件没有改变。</translation>
    </message>
    <message>
        <source>The project file %1 does not exist.<byte value="xd"/>A new project is started under that name; &quot;Save&quot; creates the file.</source>
        <translation>项目文件 %1 不存在。<byte value="xd"/>已用该名称新建项目；“保存”时将创建该文件。</translation>
    </message>
    <message>
        <source>The File is Destroy</source>
        <translation>该文件已损坏</translation>
    </message>
    <message>
        <source>The project file %1 is damaged: %2.<byte value="xd"/>Loading stopped there; what follows in the file is missing from the program shown.</source>
        <translation>项目文件 %1 已损坏：%2。<byte value="xd"/>读取在该处停止；所显示的程序缺少文件中其后的内容。</translation>
    </message>
    <message>
        <source>Save the File in Editting?</source>
        <translation>保存正在编辑的文件吗？</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>Edit Key%1</source>
        <translation>编辑 Key%1</translation>
    </message>
    <message>
        <source>Setting up the keys for ORV-MK1,ORV-MK1B with &quot;%1&quot; deletes %2.</source>
        <translation>以“%1”为 ORV-MK1,ORV-MK1B 设置按键将删除%2。</translation>
    </message>
    <message>
        <source>error! no cursel</source>
        <translation>错误！没有当前选择</translation>
    </message>
    <message>
        <source>Adding the %1 event to Key%2 deletes %3 %4 of that key.</source>
        <translation>向 Key%2 添加 %1 事件将删除该键的 %3 %4。</translation>
    </message>
    <message>
        <source>event</source>
        <translation>个事件</translation>
    </message>
    <message>
        <source>events</source>
        <translation>个事件</translation>
    </message>
    <message>
        <source>Not have the event</source>
        <translation>没有该事件</translation>
    </message>
    <message>
        <source>&quot;Clear All&quot; deletes %1.</source>
        <translation>“全部清除”将删除%1。</translation>
    </message>
    <message>
        <source>No selected item to delete</source>
        <translation>没有选中要删除的项目</translation>
    </message>
    <message>
        <source>No selected item to move</source>
        <translation>没有选中要移动的项目</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>添加动作</translation>
    </message>
    <message>
        <source>Edit Action</source>
        <translation>编辑动作</translation>
    </message>
    <message>
        <source>&amp;Recent Projects</source>
        <translation>最近的项目(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>Export &amp;Library...</source>
        <translation>导出库(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>Export Program S&amp;heet...</source>
        <translation>导出程序表(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>The program check found %1 error(s): the keypad would receive something other than the lists show.<byte value="xd"/></source>
        <translation>程序检查发现 %1 个错误：键盘收到的内容将与列表所示不同。<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>... and %1 more; Connection &gt; &quot;Check Program&quot; lists them all.</source>
        <translation><byte value="xd"/>……另有 %1 个；“连接 &gt; 检查程序”会将它们全部列出。</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Upload anyway?</source>
        <translation><byte value="xd"/><byte value="xd"/>仍要上传吗？</translation>
    </message>
    <message>
        <source>Check Program</source>
        <translation>检查程序</translation>
    </message>
    <message>
        <source>Program sheet (*.pdf *.html *.htm)</source>
        <translation>程序表 (*.pdf *.html *.htm)</translation>
    </message>
    <message>
        <source>The program sheet is written as PDF (.pdf) or HTML (.html, .htm); %1 names neither.</source>
        <translation>程序表只能写为 PDF（.pdf）或 HTML（.html、.htm）；%1 两者都不是。</translation>
    </message>
    <message>
        <source>The program sheet could not be written to %1:<byte value="xd"/>%2</source>
        <translation>无法将程序表写入 %1：<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The program sheet could not be printed.</source>
        <translation>无法打印程序表。</translation>
    </message>
    <message>
        <source>The program cannot be exported: %1</source>
        <translation>无法导出程序：%1</translation>
    </message>
    <message>
        <source>JSON text (*.json)</source>
        <translation>JSON 文本 (*.json)</translation>
    </message>
    <message>
        <source>The program could not be exported to %1:<byte value="xd"/>%2</source>
        <translation>无法将程序导出到 %1：<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Libraries (*.irr *.rss)</source>
        <translation>库 (*.irr *.rss)</translation>
    </message>
    <message>
        <source>%1 is not a library: IR libraries end in .irr, RS232 libraries in .rss.</source>
        <translation>%1 不是库：红外库以 .irr 结尾，RS232 库以 .rss 结尾。</translation>
    </message>
    <message>
        <source>The library %1 could not be read:<byte value="xd"/>%2</source>
        <translation>无法读取库 %1：<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The library %1 cannot be exported: %2</source>
        <translation>无法导出库 %1：%2</translation>
    </message>
    <message>
        <source>The library could not be exported to %1:<byte value="xd"/>%2</source>
        <translation>无法将库导出到 %1：<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The file %1 could not be read:<byte value="xd"/>%2</source>
        <translation>无法读取文件 %1：<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>%1 cannot be imported:<byte value="xd"/>%2<byte value="xd"/>Nothing has been changed.</source>
        <translation>无法导入 %1：<byte value="xd"/>%2<byte value="xd"/>没有做任何更改。</translation>
    </message>
    <message>
        <source>The imported program cannot be read: %1<byte value="xd"/>Nothing has been changed.</source>
        <translation>无法读取导入的程序：%1<byte value="xd"/>没有做任何更改。</translation>
    </message>
    <message>
        <source>The document is a library of .%1 files; %2 would not be found as one.<byte value="xd"/>Nothing has been written.</source>
        <translation>该文档是 .%1 文件的库；%2 不会被识别为此类文件。<byte value="xd"/>没有写入任何内容。</translation>
    </message>
    <message>
        <source>The library could not be written to %1:<byte value="xd"/>%2</source>
        <translation>无法将库写入 %1：<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>ORV-Control</source>
        <translation>ORV-Control</translation>
    </message>
    <message>
        <source>Panel Set</source>
        <translation>面板设置</translation>
    </message>
    <message>
        <source>Enable RS232/IR:</source>
        <translation>启用 RS232/红外：</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>ID 号</translation>
    </message>
    <message>
        <source>Event Set</source>
        <translation>事件设置</translation>
    </message>
    <message>
        <source>Action type</source>
        <translation>动作类型</translation>
    </message>
    <message>
        <source>Action List</source>
        <translation>动作列表</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delect selected action!</source>
        <translation>删除所选动作！</translation>
    </message>
    <message>
        <source>Delete event</source>
        <translation>删除事件</translation>
    </message>
    <message>
        <source>refre</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>if there is a action without event, it will be delected</source>
        <translation>没有事件的动作将被删除</translation>
    </message>
    <message>
        <source>Remove empty events</source>
        <translation>移除空事件</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear all events</source>
        <translation>清除全部事件</translation>
    </message>
    <message>
        <source>Dev State:</source>
        <translation>设备状态：</translation>
    </message>
    <message>
        <source>Connect SUCCESS</source>
        <translation>连接成功</translation>
    </message>
    <message>
        <source>USB unconnect!</source>
        <translation>USB 未连接！</translation>
    </message>
    <message>
        <source>Wait Connect</source>
        <translation>等待连接</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>事件列表</translation>
    </message>
    <message>
        <source>Delect selected event!</source>
        <translation>删除所选事件！</translation>
    </message>
    <message>
        <source>Delete action</source>
        <translation>删除动作</translation>
    </message>
    <message>
        <source>up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Higher priority for selected event!</source>
        <translation>提高所选事件的优先级！</translation>
    </message>
    <message>
        <source>Move action up</source>
        <translation>上移动作</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Lower priority for selected event!</source>
        <translation>降低所选事件的优先级！</translation>
    </message>
    <message>
        <source>Move action down</source>
        <translation>下移动作</translation>
    </message>
    <message>
        <source>Clear all actions</source>
        <translation>清除全部动作</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>系统(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;ORV-MK1,ORV-MK1B</source>
        <translation>&amp;ORV-MK1,ORV-MK1B</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Size of the lists</source>
        <translation>列表大小</translation>
    </message>
    <message>
        <source>Nothing has been exported: %1 is the name of a .%2 file, which the JSON text would replace.</source>
        <translation>没有导出任何内容：%1 是一个 .%2 文件的名称，JSON 文本会替换它。</translation>
    </message>
</context>
<context>
    <name>CTrafficModel</name>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>命令字</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>字节</translation>
    </message>
</context>
<context>
    <name>CZkrListCtrl</name>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>序号</translation>
    </message>
</context>
<context>
    <name>DeletionQuestion</name>
    <message>
        <source>%1 %2 of %3 %4</source>
        <translation>%3 %4的 %1 %2</translation>
    </message>
    <message>
        <source>event</source>
        <translation>个事件</translation>
    </message>
    <message>
        <source>events</source>
        <translation>个事件</translation>
    </message>
    <message>
        <source>key</source>
        <translation>个键</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>个键</translation>
    </message>
    <message>
        <source><byte value="xd"/>Delete it?</source>
        <translation><byte value="xd"/>要删除吗？</translation>
    </message>
    <message>
        <source><byte value="xd"/>Delete them?</source>
        <translation><byte value="xd"/>要删除它们吗？</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>注意：</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>KeyData</name>
    <message>
        <source>Press</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>松开</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>长按</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>IOL</source>
        <translation>IOL</translation>
    </message>
    <message>
        <source>IOH</source>
        <translation>IOH</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Virtual</source>
        <translation>虚拟</translation>
    </message>
</context>
<context>
    <name>LibraryFiles</name>
    <message>
        <source>FILE(*.%1)</source>
        <translation>文件(*.%1)</translation>
    </message>
    <message>
        <source>The library could not be saved to %1.<byte value="xd"/>%2<byte value="xd"/>The file there is unchanged.</source>
        <translation>无法将库保存到 %1。<byte value="xd"/>%2<byte value="xd"/>该处的文件没有改变。</translation>
    </message>
    <message>
        <source>Save the File in Editting?</source>
        <translation>保存正在编辑的文件吗？</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the library folder holds another library.<byte value="xd"/>Replace it?</source>
        <translation>库文件夹中的“%1”是另一个库。<byte value="xd"/>要替换它吗？</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>它是管道，不是文件</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>它是设备，不是文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes; no project or library file is that long</source>
        <translation>文件超过 %1 字节；没有这么长的项目或库文件</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>没有文件名</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>它是指向 %1 的链接，而该文件不存在</translation>
    </message>
</context>
<context>
    <name>PasteRules</name>
    <message>
        <source>No such key</source>
        <translation>没有这个按键</translation>
    </message>
    <message>
        <source>Key%1 cannot hold a %2 event.</source>
        <translation>Key%1 不能带有 %2 事件。</translation>
    </message>
</context>
<context>
    <name>PortOpenFailure</name>
    <message>
        <source>%1: permission denied. The device belongs to the group &quot;%2&quot;; to use it, run
  sudo usermod -aG %2 $USER
then log out and in again.</source>
        <translation>%1：权限不足。该设备属于用户组“%2”；要使用它，请运行
  sudo usermod -aG %2 $USER
然后注销并重新登录。</translation>
    </message>
    <message>
        <source>%1: no such device</source>
        <translation>%1：没有这个设备</translation>
    </message>
    <message>
        <source>%1: in use by another program</source>
        <translation>%1：正被另一个程序使用</translation>
    </message>
    <message>
        <source>Can not Open COM
</source>
        <translation>无法打开 COM 端口
</translation>
    </message>
    <message>
        <source>%1: permission denied (owner %2, group %3, mode %4)</source>
        <translation>%1：权限不足（所有者 %2，用户组 %3，权限 %4）</translation>
    </message>
    <message>
        <source>%1: permission denied</source>
        <translation>%1：权限不足</translation>
    </message>
</context>
<context>
    <name>PortRules</name>
    <message>
        <source>Port1 is unavailable in this setting,<byte value="xd"/>please select port 2 or 3</source>
        <translation>此设置下端口 1 不可用，<byte value="xd"/>请选择端口 2 或 3</translation>
    </message>
    <message>
        <source>Port2 is unavailable in this setting,<byte value="xd"/>please select port 1 or 3</source>
        <translation>此设置下端口 2 不可用，<byte value="xd"/>请选择端口 1 或 3</translation>
    </message>
    <message>
        <source>Port1 and port2 are unavailable in this setting,<byte value="xd"/>please select port3</source>
        <translation>此设置下端口 1 和端口 2 不可用，<byte value="xd"/>请选择端口 3</translation>
    </message>
    <message>
        <source>Port2 and port3 are unavailable in this setting,<byte value="xd"/>please select port1</source>
        <translation>此设置下端口 2 和端口 3 不可用，<byte value="xd"/>请选择端口 1</translation>
    </message>
    <message>
        <source>Port3 is unavailable in this setting,<byte value="xd"/>please select port 1 or 2</source>
        <translation>此设置下端口 3 不可用，<byte value="xd"/>请选择端口 1 或 2</translation>
    </message>
    <message>
        <source>Port1 is unavailable in this setting,<byte value="xd"/>please select other port.</source>
        <translation>此设置下端口 1 不可用，<byte value="xd"/>请选择其他端口。</translation>
    </message>
    <message>
        <source>the type of the machine only suppotr port 1 and 2,<byte value="xd"/>please select port 1 or 2</source>
        <translation>此机型只支持端口 1 和 2，<byte value="xd"/>请选择端口 1 或 2</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>端口 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>端口 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>端口 3</translation>
    </message>
    <message>
        <source>I/O is unavailable in this model.</source>
        <translation>此型号没有 I/O。</translation>
    </message>
</context>
<context>
    <name>ProgramCheck</name>
    <message>
        <source>baud rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>data bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>stop bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>parity</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>end character</source>
        <translation>结束符</translation>
    </message>
    <message>
        <source>data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>a normal key</source>
        <translation>普通按键</translation>
    </message>
    <message>
        <source>a virtual key</source>
        <translation>虚拟按键</translation>
    </message>
    <message>
        <source>the system key %1</source>
        <translation>系统按键 %1</translation>
    </message>
    <message>
        <source>The key name holds a character the keypad cannot show</source>
        <translation>按键名称含有键盘无法显示的字符</translation>
    </message>
    <message>
        <source>byte 0x%1 at character %2 of the name</source>
        <translation>名称第 %2 个字符处的字节 0x%1</translation>
    </message>
    <message>
        <source>The key name is longer than 4 characters</source>
        <translation>按键名称超过 4 个字符</translation>
    </message>
    <message>
        <source>the keypad shows &quot;%1&quot;</source>
        <translation>键盘显示为“%1”</translation>
    </message>
    <message>
        <source>%1 cannot hold a %2 event</source>
        <translation>%1不能带有 %2 事件</translation>
    </message>
    <message>
        <source>the keypad never triggers it</source>
        <translation>键盘永远不会触发它</translation>
    </message>
    <message>
        <source>The event has no actions</source>
        <translation>该事件没有动作</translation>
    </message>
    <message>
        <source>it is not uploaded</source>
        <translation>它不会被上传</translation>
    </message>
    <message>
        <source>it is uploaded without actions</source>
        <translation>它将不带动作上传</translation>
    </message>
    <message>
        <source>the event frame is full: action %1 is not sent</source>
        <translation>事件帧已满：动作 %1 不会被发送</translation>
    </message>
    <message>
        <source>the event frame is full: actions %1 are not sent</source>
        <translation>事件帧已满：动作 %1 不会被发送</translation>
    </message>
    <message>
        <source>the IR code is longer than %1 digits and is cut</source>
        <translation>红外码超过 %1 位，将被截断</translation>
    </message>
    <message>
        <source>the action has too few fields and is sent empty</source>
        <translation>该动作的字段太少，将以空动作发送</translation>
    </message>
    <message>
        <source>The action has no type word</source>
        <translation>该动作没有类型字</translation>
    </message>
    <message>
        <source>Unknown action type &quot;%1&quot;</source>
        <translation>未知的动作类型“%1”</translation>
    </message>
    <message>
        <source>it is sent as type 00 without fields, which the keypad does not carry out</source>
        <translation>它将作为不带字段的 00 类型发送，键盘不会执行</translation>
    </message>
    <message>
        <source>The action holds a character the keypad cannot show</source>
        <translation>该动作含有键盘无法显示的字符</translation>
    </message>
    <message>
        <source>byte 0x%1 at character %2</source>
        <translation>第 %2 个字符处的字节 0x%1</translation>
    </message>
    <message>
        <source>Port %1 with &quot;%2&quot; on machine type %3</source>
        <translation>机型 %3 在“%2”设置下的端口 %1</translation>
    </message>
    <message>
        <source>machine type %1 has no I/O lines</source>
        <translation>机型 %1 没有 I/O 线</translation>
    </message>
    <message>
        <source>No Such Lib</source>
        <translation>没有该库</translation>
    </message>
    <message>
        <source>the RS232 library &quot;%1&quot; is not in the Library folder or cannot be read</source>
        <translation>RS232 库“%1”不在 Library 文件夹中或无法读取</translation>
    </message>
    <message>
        <source>No Such Function</source>
        <translation>没有该功能</translation>
    </message>
    <message>
        <source>the RS232 library &quot;%1&quot; has no function &quot;%2&quot;</source>
        <translation>RS232 库“%1”中没有功能“%2”</translation>
    </message>
    <message>
        <source>The action differs from its library function</source>
        <translation>该动作与其库功能不一致</translation>
    </message>
    <message>
        <source>%1 of &quot;%2&quot; in &quot;%3&quot;</source>
        <translation>“%3”中“%2”的%1</translation>
    </message>
    <message>
        <source>the IR library &quot;%1&quot; is not in the Library folder or cannot be read</source>
        <translation>红外库“%1”不在 Library 文件夹中或无法读取</translation>
    </message>
    <message>
        <source>the IR library &quot;%1&quot; has no function &quot;%2&quot;</source>
        <translation>红外库“%1”中没有功能“%2”</translation>
    </message>
    <message>
        <source>the IR code of &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>“%2”中“%1”的红外码</translation>
    </message>
    <message>
        <source>program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>按键 %1</translation>
    </message>
    <message>
        <source>, action %1</source>
        <translation>，动作 %1</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The data is longer than the keypad takes</source>
        <translation>数据超过键盘可接收的长度</translation>
    </message>
    <message>
        <source>The hex data has an odd number of digits</source>
        <translation>十六进制数据的位数为奇数</translation>
    </message>
    <message>
        <source>The hex data holds characters that are not hexadecimal</source>
        <translation>十六进制数据含有非十六进制字符</translation>
    </message>
    <message>
        <source>data longer than %1 bytes: the keypad gets the first %1</source>
        <translation>数据超过 %1 字节：键盘只收到前 %1 字节</translation>
    </message>
    <message>
        <source>hex data longer than %1 digits: the keypad gets the first %2 bytes</source>
        <translation>十六进制数据超过 %1 位：键盘只收到前 %2 字节</translation>
    </message>
    <message>
        <source>the last digit &quot;%1&quot; of the IR code is not sent</source>
        <translation>红外码的最后一位“%1”不会被发送</translation>
    </message>
    <message>
        <source>the last digit &quot;%1&quot; of the data is not sent</source>
        <translation>数据的最后一位“%1”不会被发送</translation>
    </message>
    <message>
        <source>hex pair %1 is not hexadecimal: sent as %2</source>
        <translation>十六进制对 %1 不是十六进制：将作为 %2 发送</translation>
    </message>
    <message>
        <source>hex pairs %1 are not hexadecimal: sent as %2</source>
        <translation>十六进制对 %1 不是十六进制：将作为 %2 发送</translation>
    </message>
</context>
<context>
    <name>ProgramSheet</name>
    <message>
        <source>machine type %1 (%2)</source>
        <translation>机型 %1（%2）</translation>
    </message>
    <message>
        <source>machine type %1</source>
        <translation>机型 %1</translation>
    </message>
    <message>
        <source>sent once</source>
        <translation>发送一次</translation>
    </message>
    <message>
        <source>sent %1 times, delay %2 between them</source>
        <translation>发送 %1 次，每次之间延时 %2</translation>
    </message>
    <message>
        <source>sent continuously, delay %1</source>
        <translation>连续发送，延时 %1</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>端口 %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>incomplete action: %1</source>
        <translation>不完整的动作：%1</translation>
    </message>
    <message>
        <source>no RS232 library</source>
        <translation>无 RS232 库</translation>
    </message>
    <message>
        <source>RS232 library &quot;%1&quot;, function &quot;%2&quot;</source>
        <translation>RS232 库“%1”，功能“%2”</translation>
    </message>
    <message>
        <source>data &quot;%1&quot;</source>
        <translation>数据“%1”</translation>
    </message>
    <message>
        <source>no IR library</source>
        <translation>无红外库</translation>
    </message>
    <message>
        <source>IR library &quot;%1&quot;, function &quot;%2&quot;</source>
        <translation>红外库“%1”，功能“%2”</translation>
    </message>
    <message>
        <source>wait %1 seconds</source>
        <translation>等待 %1 秒</translation>
    </message>
    <message>
        <source>received data includes data &quot;%1&quot;</source>
        <translation>接收的数据包含数据“%1”</translation>
    </message>
    <message>
        <source>received data equals data &quot;%1&quot;</source>
        <translation>接收的数据等于数据“%1”</translation>
    </message>
    <message>
        <source>not understood by the keypad: %1</source>
        <translation>键盘无法识别：%1</translation>
    </message>
    <message>
        <source>none on this model</source>
        <translation>此机型没有</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>机型</translation>
    </message>
    <message>
        <source>Enable RS232/IR</source>
        <translation>启用 RS232/红外</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The column of the action&apos;s number in its event.</extracomment>
        <translation>编号</translation>
    </message>
    <message>
        <source>Action</source>
        <extracomment>The column of the action&apos;s type.</extracomment>
        <translation>动作</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Key %1: %2</source>
        <translation>按键 %1：%2</translation>
    </message>
    <message>
        <source>Label: %1. LED level: %2. Group: %3.</source>
        <translation>标签：%1。LED 亮度：%2。组：%3。</translation>
    </message>
    <message>
        <source>No actions.</source>
        <translation>没有动作。</translation>
    </message>
    <message>
        <source>No events.</source>
        <translation>没有事件。</translation>
    </message>
</context>
<context>
    <name>TextExchange</name>
    <message>
        <source>unknown type</source>
        <translation>未知类型</translation>
    </message>
    <message>
        <source>(document)</source>
        <translation>（文档）</translation>
    </message>
    <message>
        <source>not a whole number from -2147483648 to 2147483647</source>
        <translation>不是 -2147483648 到 2147483647 之间的整数</translation>
    </message>
    <message>
        <source>not a string or {&quot;hex&quot;: &quot;...&quot;}</source>
        <translation>不是字符串或 {&quot;hex&quot;: &quot;...&quot;}</translation>
    </message>
    <message>
        <source>not an array</source>
        <translation>不是数组</translation>
    </message>
    <message>
        <source>must hold %1 entries, not %2</source>
        <translation>必须有 %1 项，而不是 %2 项</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>不是对象</translation>
    </message>
    <message>
        <source>not a slot from 0 to %1</source>
        <translation>不是 0 到 %1 之间的槽位</translation>
    </message>
    <message>
        <source>slot %1 appears twice</source>
        <translation>槽位 %1 出现了两次</translation>
    </message>
    <message>
        <source>an event holds at least one action string</source>
        <translation>一个事件至少要有一个动作字符串</translation>
    </message>
    <message>
        <source>not %1 hexadecimal digits</source>
        <translation>不是 %1 位十六进制数字</translation>
    </message>
    <message>
        <source>items must increase from 0</source>
        <translation>项目编号必须从 0 开始递增</translation>
    </message>
    <message>
        <source>the file would not come back the same from its text (%1)</source>
        <translation>从其文本无法还原出相同的文件（%1）</translation>
    </message>
    <message>
        <source>different bytes</source>
        <translation>字节不同</translation>
    </message>
    <message>
        <source>not a JSON document: %1 at character %2</source>
        <translation>不是 JSON 文档：第 %2 个字符处%1</translation>
    </message>
    <message>
        <source>version %1 is not known (this program reads %2)</source>
        <translation>未知的版本 %1（本程序读取版本 %2）</translation>
    </message>
    <message>
        <source>archiveForms: the stored forms do not hold the document&apos;s values</source>
        <translation>archiveForms：保存的格式与文档中的值不符</translation>
    </message>
</context>
<context>
    <name>TypedText</name>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be stored: only Latin-1 characters can.</source>
        <translation>无法保存字符“%1”（U+%2）：只能保存 Latin-1 字符。</translation>
    </message>
    <message>
        <source>An event name cannot contain &quot;:&quot;.</source>
        <translation>事件名称不能包含“:”。</translation>
    </message>
    <message>
        <source>A function name cannot contain &quot;:&quot;.</source>
        <translation>功能名称不能包含“:”。</translation>
    </message>
    <message>
        <source>A library name cannot contain &quot;:&quot;.</source>
        <translation>库名称不能包含“:”。</translation>
    </message>
</context>
</TS>
