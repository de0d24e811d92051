<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PxCountingDownWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CtActionBar</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>CtLogInformationConfigurationWidget</name>
    <message>
        <source> (%1 more characters not shown)</source>
        <translation>（另有 %1 个字符未显示）</translation>
    </message>
    <message>
        <source>Log Information</source>
        <translation>日志信息</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear the transcript of the last minute?</source>
        <translation>清除最近一分钟的通信记录吗？</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>CtSerialPortConfigurationWidget</name>
    <message>
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Serial port:</source>
        <translation>串口：</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Ckeck:</source>
        <translation>校验：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>%1: the unit sent bytes that are no UTF-8 text, from character %2 of the value; they show as %3</source>
        <translation>%1：设备发送的字节不是 UTF-8 文本，从值的第 %2 个字符起；显示为 %3</translation>
    </message>
    <message>
        <source>Back up: the value of %1 holds replacement characters from character %2, for bytes the unit sent that are no UTF-8 text</source>
        <translation>备份：%1 的值从第 %2 个字符起含有替换字符，对应设备发送的非 UTF-8 字节</translation>
    </message>
    <message>
        <source>Some parameters are edited but not written to the unit.</source>
        <translation>有参数已修改但尚未写入设备。</translation>
    </message>
    <message>
        <source>Write them</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃修改</translation>
    </message>
    <message>
        <source>Reading the device log</source>
        <translation>正在读取设备日志</translation>
    </message>
    <message>
        <source>Timeout, reset</source>
        <translation>超时，已停止</translation>
    </message>
    <message>
        <source>Import refused</source>
        <translation>导入被拒绝</translation>
    </message>
    <message>
        <source>%1: the unit holds %2, which is none of the list&apos;s choices; it is kept</source>
        <translation>%1：设备中的值为 %2，不是列表中的选项；保持不变</translation>
    </message>
    <message>
        <source>no complete listing</source>
        <translation>未读到完整的参数列表</translation>
    </message>
    <message>
        <source>Back up: the value of %1 cannot be saved as it is</source>
        <translation>备份：%1 的值无法原样保存</translation>
    </message>
    <message>
        <source>Please click Serial Port Button.</source>
        <translation>请点击串口的打开按钮。</translation>
    </message>
    <message>
        <source>Serial port success,Please click Login Button.</source>
        <translation>串口打开成功，请点击登录按钮。</translation>
    </message>
    <message>
        <source>Close Widget success</source>
        <translation>退出配置成功</translation>
    </message>
    <message>
        <source>Open Serial Port fail</source>
        <translation>打开串口失败</translation>
    </message>
    <message>
        <source>Close Serial port success</source>
        <translation>关闭串口成功</translation>
    </message>
    <message>
        <source>Sign in fail</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Read configuration fail</source>
        <translation>读取配置失败</translation>
    </message>
    <message>
        <source>Close Serial port fail</source>
        <translation>关闭串口失败</translation>
    </message>
    <message>
        <source>Reading log</source>
        <translation>正在读取日志</translation>
    </message>
    <message>
        <source>Timeout, stop test</source>
        <translation>超时，停止测试</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Reading parameters, seconds left: </source>
        <translation>正在读取参数，剩余秒数：</translation>
    </message>
    <message>
        <source>Writing parameters, seconds left: </source>
        <translation>正在写入参数，剩余秒数：</translation>
    </message>
    <message>
        <source>Sign in success,Please click Read Button.</source>
        <translation>登录成功，请点击读取按钮。</translation>
    </message>
    <message>
        <source>Close Widget success,Please click Login Button.</source>
        <translation>退出配置成功，请点击登录按钮。</translation>
    </message>
    <message>
        <source>Write finished: %1 of %2 lines written, %3 refused</source>
        <translation>写入完成：共 %2 行，已写入 %1 行，被拒绝 %3 行</translation>
    </message>
    <message>
        <source>Not written, no answer from the unit: %1</source>
        <translation>未写入，设备无应答：%1</translation>
    </message>
    <message>
        <source>The unit refused these parameters:</source>
        <translation>设备拒绝了以下参数：</translation>
    </message>
    <message>
        <source>Waiting for the unit, seconds left: </source>
        <translation>正在等待设备应答，剩余秒数：</translation>
    </message>
    <message>
        <source>Back up To</source>
        <translation>备份到</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Back up Success</source>
        <translation>备份成功</translation>
    </message>
    <message>
        <source>Back up Error</source>
        <translation>备份失败</translation>
    </message>
    <message>
        <source>choose Import file</source>
        <translation>选择导入文件</translation>
    </message>
    <message>
        <source>document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>read file error:%1</source>
        <translation>读取文件错误:%1</translation>
    </message>
    <message>
        <source>Device Type Mismatch</source>
        <translation>设备类型不匹配</translation>
    </message>
    <message>
        <source>Serial port lost</source>
        <translation>串口已断开</translation>
    </message>
    <message>
        <source>Write: no parameter changed, nothing sent</source>
        <translation>写入：没有参数被修改，未发送任何内容</translation>
    </message>
    <message>
        <source>Import: the file holds the unit&apos;s values, nothing sent</source>
        <translation>导入：文件中的值与设备相同，未发送任何内容</translation>
    </message>
    <message>
        <source>History: the station&apos;s record is turned off</source>
        <translation>历史：工位记录已关闭</translation>
    </message>
    <message>
        <source>File mode: the pages show %1, no unit involved.</source>
        <translation>文件模式：页面显示 %1，不涉及设备。</translation>
    </message>
    <message>
        <source>File mode: %1</source>
        <translation>文件模式：%1</translation>
    </message>
    <message>
        <source>The file names no device type this tool knows: &quot;%1&quot;</source>
        <translation>文件中的设备类型本工具不认识：“%1”</translation>
    </message>
    <message>
        <source>Open parameter file</source>
        <translation>打开参数文件</translation>
    </message>
    <message>
        <source>No parameter file is open: Ctrl+O opens one</source>
        <translation>没有打开的参数文件：按 Ctrl+O 打开</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>未保存：%1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存的修改</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved.</source>
        <translation>%1 有尚未保存的修改。</translation>
    </message>
    <message>
        <source>File closed</source>
        <translation>文件已关闭</translation>
    </message>
    <message>
        <source>Save parameter file as</source>
        <translation>参数文件另存为</translation>
    </message>
    <message>
        <source>Import: no parameter chosen, nothing sent</source>
        <translation>导入：未选择参数，未发送任何内容</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Compare the file</source>
        <translation>比较文件</translation>
    </message>
    <message>
        <source>Compare %1 with</source>
        <translation>将 %1 与以下文件比较</translation>
    </message>
    <message>
        <source>The file's last line has no line end and is left out</source>
        <translation>文件的最后一行没有行结束符，已忽略</translation>
    </message>
    <message>
        <source>The file's last line (%1) has no line end and is left out</source>
        <translation>文件的最后一行（%1）没有行结束符，已忽略</translation>
    </message>
</context>
<context>
    <name>CtConnectionProtocolWidget</name>
    <message>
        <source>Connection agreement</source>
        <translation>连接协议</translation>
    </message>
    <message>
        <source>Work protocol:</source>
        <translation>工作协议：</translation>
    </message>
    <message>
        <source>Device Mode:</source>
        <translation>设备模式：</translation>
    </message>
    <message>
        <source>DeviceID:</source>
        <translation>设备ID：</translation>
    </message>
    <message>
        <source>Transport Protocol:</source>
        <translation>传输协议：</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>电话号码：</translation>
    </message>
    <message>
        <source>Package Format:</source>
        <translation>包格式：</translation>
    </message>
    <message>
        <source>Monitor Port:</source>
        <translation>监听端口：</translation>
    </message>
    <message>
        <source>Deliver Received:</source>
        <translation>接收直传：</translation>
    </message>
    <message>
        <source>Heartbeat Package:</source>
        <translation>心跳包：</translation>
    </message>
    <message>
        <source>Heartbeat Response:</source>
        <translation>心跳应答：</translation>
    </message>
    <message>
        <source>Registration And Heartbeat:</source>
        <translation>注册心跳：</translation>
    </message>
    <message>
        <source>Registration Package:</source>
        <translation>注册包：</translation>
    </message>
    <message>
        <source>Registration Response:</source>
        <translation>注册应答：</translation>
    </message>
    <message>
        <source>CUST</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>CLI</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>SVR</source>
        <translation>服务端</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>是</translation>
    </message>
    <message>
        <source>False</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CtDebugInformationWidget</name>
    <message>
        <source>Debug Information</source>
        <translation>调试信息</translation>
    </message>
    <message>
        <source>Debug Level:</source>
        <translation>调试等级：</translation>
    </message>
    <message>
        <source>Information Output Interface:</source>
        <translation>信息输出接口：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>一级</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>二级</translation>
    </message>
    <message>
        <source>debug output</source>
        <translation>调试口输出</translation>
    </message>
    <message>
        <source>Port1 output</source>
        <translation>串口1输出</translation>
    </message>
    <message>
        <source>Port2 output</source>
        <translation>串口2输出</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485输出</translation>
    </message>
    <message>
        <source>Port2 output/RS485</source>
        <translation>串口2/485</translation>
    </message>
</context>
<context>
    <name>CtWorkOtherWidget</name>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Clear Serial Cache:</source>
        <translation>清除串口缓存：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
</context>
<context>
    <name>CtCentralServerWidget</name>
    <message>
        <source>Central Server</source>
        <translation>中心服务器</translation>
    </message>
    <message>
        <source>Servers Of Number:</source>
        <translation>服务器数量：</translation>
    </message>
    <message>
        <source>Main Server:</source>
        <translation>主服务器：</translation>
    </message>
    <message>
        <source>First Server:</source>
        <translation>第一服务器：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Standby Server:</source>
        <translation>备用服务器：</translation>
    </message>
    <message>
        <source>Second Server:</source>
        <translation>第二服务器：</translation>
    </message>
    <message>
        <source>Third Server:</source>
        <translation>第三服务器：</translation>
    </message>
    <message>
        <source>Fourth Server:</source>
        <translation>第四服务器：</translation>
    </message>
    <message>
        <source>Fifth Server:</source>
        <translation>第五服务器：</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>CtConnectionParameterSettingsWidget</name>
    <message>
        <source>Connection Parameter Settings Widget</source>
        <translation>连接参数设置</translation>
    </message>
    <message>
        <source>Many Connection Parameter Settings Widget</source>
        <translation>多中心连接参数设置</translation>
    </message>
    <message>
        <source>Reconnection Interval:</source>
        <translation>重连间隔(秒)：</translation>
    </message>
    <message>
        <source>Number Of Reconnections:</source>
        <translation>重连次数：</translation>
    </message>
    <message>
        <source>Back Main Center:</source>
        <translation>回主中心：</translation>
    </message>
    <message>
        <source>Not return</source>
        <translation>不返回</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>CtDialWidget</name>
    <message>
        <source>Dial</source>
        <translation>拨号</translation>
    </message>
    <message>
        <source>APN Access Point:</source>
        <translation>APN接入点：</translation>
    </message>
    <message>
        <source>Query Registered Network:</source>
        <translation>查询注册网络：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Authentication Method:</source>
        <translation>认证方式：</translation>
    </message>
    <message>
        <source>Network Mode:</source>
        <translation>网络模式：</translation>
    </message>
</context>
<context>
    <name>CtRedialSetting</name>
    <message>
        <source>Dial</source>
        <translation>重拨设置</translation>
    </message>
    <message>
        <source>Redial Interval:</source>
        <translation>重拨间隔(秒)：</translation>
    </message>
    <message>
        <source>Maximum Redials:</source>
        <translation>最大重拨次数：</translation>
    </message>
</context>
<context>
    <name>CtDNSServerSettings</name>
    <message>
        <source>DNS Server</source>
        <translation>DNS服务器</translation>
    </message>
    <message>
        <source>Primary DNS Server:</source>
        <translation>主DNS服务器：</translation>
    </message>
    <message>
        <source>Standby DNS Server:</source>
        <translation>备用DNS服务器：</translation>
    </message>
</context>
<context>
    <name>CtSerialPortOneWidget</name>
    <message>
        <source>Serial Port One</source>
        <translation>串口一</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>校验：</translation>
    </message>
    <message>
        <source>Communication Binding:</source>
        <translation>通信绑定：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Central 1</source>
        <translation>中心1</translation>
    </message>
    <message>
        <source>Central 2</source>
        <translation>中心2</translation>
    </message>
    <message>
        <source>Central 3</source>
        <translation>中心3</translation>
    </message>
    <message>
        <source>Central 4</source>
        <translation>中心4</translation>
    </message>
    <message>
        <source>Central 5</source>
        <translation>中心5</translation>
    </message>
    <message>
        <source>All Central</source>
        <translation>全部中心</translation>
    </message>
</context>
<context>
    <name>CtSerialPortTwoWidget</name>
    <message>
        <source>Serial Port Two</source>
        <translation>串口二</translation>
    </message>
    <message>
        <source>Serial Port Two/RS485</source>
        <translation>串口二/RS485</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>校验：</translation>
    </message>
    <message>
        <source>Communication Binding:</source>
        <translation>通信绑定：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Central 1</source>
        <translation>中心1</translation>
    </message>
    <message>
        <source>Central 2</source>
        <translation>中心2</translation>
    </message>
    <message>
        <source>Central 3</source>
        <translation>中心3</translation>
    </message>
    <message>
        <source>Central 4</source>
        <translation>中心4</translation>
    </message>
    <message>
        <source>Central 5</source>
        <translation>中心5</translation>
    </message>
    <message>
        <source>All Central</source>
        <translation>全部中心</translation>
    </message>
</context>
<context>
    <name>CtRS485Widget</name>
    <message>
        <source>RS485</source>
        <translation>RS485口</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>校验：</translation>
    </message>
    <message>
        <source>Communication Binding:</source>
        <translation>通信绑定：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Central 1</source>
        <translation>中心1</translation>
    </message>
    <message>
        <source>Central 2</source>
        <translation>中心2</translation>
    </message>
    <message>
        <source>Central 3</source>
        <translation>中心3</translation>
    </message>
    <message>
        <source>Central 4</source>
        <translation>中心4</translation>
    </message>
    <message>
        <source>Central 5</source>
        <translation>中心5</translation>
    </message>
    <message>
        <source>All Central</source>
        <translation>全部中心</translation>
    </message>
</context>
<context>
    <name>CtMODBUSWidget</name>
    <message>
        <source>MODBUS Device number:</source>
        <translation>MODBUS设备号：</translation>
    </message>
</context>
<context>
    <name>CtSMSManagementWidget</name>
    <message>
        <source>SMS Management</source>
        <translation>短信管理</translation>
    </message>
    <message>
        <source>SMS Setting:</source>
        <translation>短信配置:</translation>
    </message>
    <message>
        <source>Return SMS Result:</source>
        <translation>回复短信结果:</translation>
    </message>
    <message>
        <source>SMS Password:</source>
        <translation>短信密码:</translation>
    </message>
    <message>
        <source>Administrator Number:</source>
        <translation>管理员号码:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>No Return</source>
        <translation>不回复</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>回复</translation>
    </message>
</context>
<context>
    <name>CtCommonOperationsWidget</name>
    <message>
        <source>Operation</source>
        <translation>常用操作</translation>
    </message>
    <message>
        <source>Reading Detection</source>
        <translation>SIM卡检测</translation>
    </message>
    <message>
        <source>Detection Signal</source>
        <translation>信号检测</translation>
    </message>
    <message>
        <source>Read Log</source>
        <translation>读取日志</translation>
    </message>
    <message>
        <source>Return To Factory</source>
        <translation>恢复出厂</translation>
    </message>
    <message>
        <source>Test Version</source>
        <translation>版本查询</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Time set</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>IMEI</source>
        <translation>IMEI查询</translation>
    </message>
    <message>
        <source>Restart the unit now? It stops its work until it has started again.</source>
        <translation>现在重启设备吗？设备重新启动完成之前将停止工作。</translation>
    </message>
    <message>
        <source>Return the unit to its factory settings? Every parameter it holds is replaced.</source>
        <translation>将设备恢复为出厂设置吗？设备中的所有参数都将被替换。</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Signal meter</source>
        <translation>信号监测</translation>
    </message>
</context>
<context>
    <name>CtConfigurationWidget</name>
    <message>
        <source>Work mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Central Services</source>
        <translation>中心服务</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>I/0 Application</source>
        <translation>I/O应用</translation>
    </message>
    <message>
        <source>Wireless Dialing</source>
        <translation>无线拨号</translation>
    </message>
    <message>
        <source>Global Parameters</source>
        <translation>全局参数</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>设备操作</translation>
    </message>
</context>
<context>
    <name>CtIOWidget</name>
    <message>
        <source>I/O%1:</source>
        <translation>I/O%1:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议:</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>接口:</translation>
    </message>
    <message>
        <source>Receiving Number:</source>
        <translation>接收号码:</translation>
    </message>
    <message>
        <source>Report Method:</source>
        <translation>上报方式:</translation>
    </message>
    <message>
        <source>Inquire Order:</source>
        <translation>查询指令:</translation>
    </message>
    <message>
        <source>Report Interval:</source>
        <translation>上报间隔:</translation>
    </message>
    <message>
        <source>ControlReponse:</source>
        <translation>控制响应:</translation>
    </message>
    <message>
        <source>Data Format:</source>
        <translation>数据格式:</translation>
    </message>
    <message>
        <source>High Level:</source>
        <translation>高电平信息:</translation>
    </message>
    <message>
        <source>Short Level:</source>
        <translation>低电平信息:</translation>
    </message>
    <message>
        <source>CorrespndenceCenter:</source>
        <translation>对应中心:</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>modbus</source>
        <translation>modbus</translation>
    </message>
    <message>
        <source>cust</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>interface 1</source>
        <translation>接口1</translation>
    </message>
    <message>
        <source>interface 2</source>
        <translation>接口2</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>timing</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>level Change</source>
        <translation>电平变化</translation>
    </message>
    <message>
        <source>ALL center</source>
        <translation>全部中心</translation>
    </message>
    <message>
        <source>first center</source>
        <translation>第一中心</translation>
    </message>
    <message>
        <source>second center</source>
        <translation>第二中心</translation>
    </message>
    <message>
        <source>third center</source>
        <translation>第三中心</translation>
    </message>
    <message>
        <source>fourth center</source>
        <translation>第四中心</translation>
    </message>
    <message>
        <source>fifth center</source>
        <translation>第五中心</translation>
    </message>
    <message>
        <source>All not</source>
        <translation>都不对应</translation>
    </message>
</context>
<context>
    <name>CtAdcSettingsWidget</name>
    <message>
        <source>ADC%1 settings</source>
        <translation>ADC%1设置</translation>
    </message>
    <message>
        <source>ADC:</source>
        <translation>ADC:</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>接口:</translation>
    </message>
    <message>
        <source>Adc Types:</source>
        <translation>ADC类型:</translation>
    </message>
    <message>
        <source>Adc Upper Limit:</source>
        <translation>ADC上限:</translation>
    </message>
    <message>
        <source>Adc Lower Limit:</source>
        <translation>ADC下限:</translation>
    </message>
    <message>
        <source>Not Collect</source>
        <translation>不采集</translation>
    </message>
    <message>
        <source>Input Capture</source>
        <translation>输入采集</translation>
    </message>
    <message>
        <source>interface 1</source>
        <translation>接口1</translation>
    </message>
    <message>
        <source>interface 2</source>
        <translation>接口2</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Voltage 5V</source>
        <translation>电压5V</translation>
    </message>
    <message>
        <source>Voltage 10V</source>
        <translation>电压10V</translation>
    </message>
    <message>
        <source>Voltage 15V</source>
        <translation>电压15V</translation>
    </message>
</context>
<context>
    <name>CtDataFrameSettingWidget</name>
    <message>
        <source>Data Frame Setting</source>
        <translation>数据帧设置</translation>
    </message>
    <message>
        <source>Data Frame Interval:</source>
        <translation>数据帧间隔(毫秒):</translation>
    </message>
    <message>
        <source>MTU Length:</source>
        <translation>MTU长度:</translation>
    </message>
</context>
<context>
    <name>CtGlobalOtherWidget</name>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>SMS Center Number:</source>
        <translation>短信中心号码:</translation>
    </message>
    <message>
        <source>Central Heartbeat Interval:</source>
        <translation>中心心跳间隔(秒):</translation>
    </message>
</context>
<context>
    <name>CtSerialPort</name>
    <message>
        <source>A line of the reply over %1 characters, stopped</source>
        <translation>回复中的一行超过 %1 个字符，已停止</translation>
    </message>
    <message>
        <source>Receiving: %1 bytes, saved to %2</source>
        <translation>正在接收：%1 字节，保存到 %2</translation>
    </message>
    <message>
        <source>%1 bytes received, %2 lines not shown here, saved to %3</source>
        <translation>已接收 %1 字节，此处未显示 %2 行，已保存到 %3</translation>
    </message>
    <message>
        <source>Send:%1</source>
        <translation>发送:%1</translation>
    </message>
    <message>
        <source>Accept:</source>
        <translation>接收:</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Serial port lost</source>
        <translation>串口已断开</translation>
    </message>
    <message>
        <source>Reply over %1 bytes, stopped</source>
        <translation>回复超过 %1 字节，已停止</translation>
    </message>
    <message>
        <source>No whole reply within %1 s, stopped</source>
        <translation>%1 秒内未收到完整回复，已停止</translation>
    </message>
    <message>
        <source>The unit keeps sending, request not sent</source>
        <translation>设备仍在持续发送，请求未发送</translation>
    </message>
    <message>
        <source>A line of the reply over %1 characters, stopped</source>
        <translation>回复中有一行超过 %1 个字符，已停止</translation>
    </message>
</context>
<context>
    <name>CtSerialPortThread</name>
    <message>
        <source>Device log not kept: %1, and nothing of it was received</source>
        <translation>设备日志未保留：%1，且未收到任何内容</translation>
    </message>
    <message>
        <source>Device log cut short: %1. The %2 bytes received are kept in %3</source>
        <translation>设备日志不完整：%1。已收到的 %2 字节保存在 %3</translation>
    </message>
    <message>
        <source>the unit was lost</source>
        <translation>与设备的连接已丢失</translation>
    </message>
    <message>
        <source>it grew past %1 MiB, the bound for a device log</source>
        <translation>超过了设备日志的上限 %1 MiB</translation>
    </message>
    <message>
        <source>a line of it grew past any line of a log</source>
        <translation>其中一行超过了日志行的最大长度</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <translation>已被取消</translation>
    </message>
    <message>
        <source>the unit stopped sending before its end</source>
        <translation>设备在结束前停止了发送</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Read Log Success</source>
        <translation>读取日志成功</translation>
    </message>
    <message>
        <source>Read Log Error</source>
        <translation>读取日志失败</translation>
    </message>
    <message>
        <source>Device log not saved to %1: %2</source>
        <translation>设备日志未能保存到 %1：%2</translation>
    </message>
    <message>
        <source>Device log folder %1 cannot be written: %2</source>
        <translation>设备日志文件夹 %1 无法写入：%2</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <translation>无法创建该文件夹</translation>
    </message>
    <message>
        <source>the unit sent no complete device log</source>
        <translation>设备没有发送完整的设备日志</translation>
    </message>
    <message>
        <source>Serial port lost</source>
        <translation>串口已断开</translation>
    </message>
    <message>
        <source>Serial port closed</source>
        <translation>串口已关闭</translation>
    </message>
</context>
<context>
    <name>PxSettings</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>无法写入该文件</translation>
    </message>
</context>
<context>
    <name>CtSettings</name>
    <message>
        <source>Settings not saved to %1: %2</source>
        <translation>设置未能保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>CtCommandValue</name>
    <message>
        <source>%1: not written, the value holds a line break or another control character</source>
        <translation>%1：未写入，该值含有换行符或其他控制字符</translation>
    </message>
</context>
<context>
    <name>PxLabelAndLineEdit</name>
    <message>
        <source>This value has %1 characters, more than the field shows; it is kept as it is unless you change it.</source>
        <translation>该值有 %1 个字符，超出输入框可显示的长度；除非您修改，否则将原样保留。</translation>
    </message>
</context>
<context>
    <name>CtCommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>显示本帮助并结束。</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>显示版本并结束。</translation>
    </message>
    <message>
        <source>Preselects the serial port PATH, listed or not.</source>
        <translation>预选串口 PATH，无论系统是否列出。</translation>
    </message>
    <message>
        <source>Preselects the baud rate N.</source>
        <translation>预选波特率 N。</translation>
    </message>
    <message>
        <source>Starts in Chinese or English, as later starts do.</source>
        <translation>以中文或英文启动，之后的启动也如此。</translation>
    </message>
    <message>
        <source>Saves the window as it first shows to FILE (PNG), ends.</source>
        <translation>将窗口首次显示的画面保存到 FILE（PNG）并结束。</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message>
        <source>The serial port must not be empty.</source>
        <translation>串口不能为空。</translation>
    </message>
    <message>
        <source>Baud rate '%1' is not one of %2.</source>
        <translation>波特率“%1”不在 %2 之中。</translation>
    </message>
    <message>
        <source>Language '%1' is neither zh nor en.</source>
        <translation>语言“%1”既不是 zh 也不是 en。</translation>
    </message>
    <message>
        <source>The picture file must not be empty.</source>
        <translation>图片文件不能为空。</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE.cfg]</source>
        <translation>用法：%1 [选项] [FILE.cfg]</translation>
    </message>
    <message>
        <source>Configures an RX-3XX cellular data terminal unit over a serial port.</source>
        <translation>通过串口配置 RX-3XX 蜂窝数据终端。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Keeps the record in a SQLite file or a PostgreSQL URL.</source>
        <translation>将记录保存到 SQLite 文件或 PostgreSQL URL。</translation>
    </message>
    <message>
        <source>Keeps no record, asks no unit for its IMEI.</source>
        <translation>不做记录，也不向设备查询 IMEI。</translation>
    </message>
    <message>
        <source>--record and --no-record do not go together.</source>
        <translation>--record 与 --no-record 不能同时使用。</translation>
    </message>
    <message>
        <source>FILE.cfg opens a parameter file on the pages, without a unit.</source>
        <translation>FILE.cfg 在页面上打开一个参数文件，无需连接设备。</translation>
    </message>
</context>
<context>
    <name>CtStartupPicture</name>
    <message>
        <source>Cannot save the picture to %1</source>
        <translation>无法将图片保存到 %1</translation>
    </message>
</context>
<context>
    <name>CtChangePreviewDialog</name>
    <message>
        <source>changed</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>Show secrets</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Parameters to write: %1</source>
        <translation>待写入参数：%1</translation>
    </message>
    <message>
        <source>Parameters to import: %1</source>
        <translation>待导入参数：%1</translation>
    </message>
    <message>
        <source>OK writes these values to the unit. Cancel writes nothing and keeps your edits.</source>
        <translation>确定：将这些值写入设备。取消：不写入任何值，并保留您的修改。</translation>
    </message>
    <message>
        <source>OK writes the values of the file to the unit. Cancel writes nothing.</source>
        <translation>确定：将文件中的这些值写入设备。取消：不写入任何值。</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>On the unit</source>
        <translation>设备当前值</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>新值</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>文件中的值</translation>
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
        <source>Parameters to save: %1</source>
        <translation>要保存的参数：%1</translation>
    </message>
    <message>
        <source>OK saves these values into the file. Cancel saves nothing and keeps your edits.</source>
        <translation>确定将这些值保存到文件中。取消则不保存，并保留您的修改。</translation>
    </message>
</context>
<context>
    <name>CtPortOpenFailure</name>
    <message>
        <source>Another program (process %1) is using the port: close it and open the port again.</source>
        <translation>另一个程序（进程 %1）正在使用该串口：请关闭该程序后重新打开串口。</translation>
    </message>
    <message>
        <source>There is no such device: check the name and that the unit&apos;s cable is plugged in.</source>
        <translation>没有这个设备：请检查串口名称以及设备的连接线是否已插好。</translation>
    </message>
    <message>
        <source>The serial port %1 cannot be opened: %2</source>
        <translation>无法打开串口 %1：%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>why a port cannot be opened, then how to get access</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Another program may be using the port: close it and open the port again.</source>
        <translation>该串口可能正被其他程序占用：请关闭该程序后重新打开串口。</translation>
    </message>
    <message>
        <source>Only members of the group &quot;%1&quot; may use it: add your user to that group (for example: sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>只有用户组“%1”的成员可以使用该串口：请将您的用户加入该组（例如：sudo usermod -aG %1 $USER），然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Only its owner, the user &quot;%1&quot;, may use it: run the program as that user, or have the device given to a group of yours that may read and write it (a udev rule).</source>
        <translation>只有其所有者（用户“%1”）可以使用该串口：请以该用户运行程序，或让该设备归属于您所在且可读写它的用户组（udev 规则）。</translation>
    </message>
</context>
<context>
    <name>PxTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CtParameterFile</name>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>the file is larger than a parameter file can be (1 MiB)</source>
        <translation>文件大于参数文件的上限（1 MiB）</translation>
    </message>
    <message>
        <source>the lines of the file end in CR only</source>
        <translation>文件的行仅以 CR 结尾</translation>
    </message>
    <message>
        <source>the file holds no &quot;label:value&quot; line</source>
        <translation>文件中没有“标签:值”行</translation>
    </message>
    <message>
        <source>the file names &quot;%1&quot; twice</source>
        <translation>文件中“%1”出现了两次</translation>
    </message>
    <message>
        <source>the file is not a parameter file</source>
        <translation>该文件不是参数文件</translation>
    </message>
</context>
<context>
    <name>CtImportSelection</name>
    <message>
        <source>the file names no device type</source>
        <translation>文件未注明设备类型</translation>
    </message>
    <message>
        <source>the file is for %1, the unit is %2</source>
        <translation>文件适用于 %1，设备为 %2</translation>
    </message>
</context>
<context>
    <name>CtCliChangeSet</name>
    <message>
        <source>&quot;%1&quot; is no KEY=VALUE: KEY is a listing label or a command prefix</source>
        <translation>“%1”不是 KEY=VALUE：KEY 是清单标签或命令前缀</translation>
    </message>
    <message>
        <source>unknown parameter &quot;%1&quot;: no listing label or command prefix is named so</source>
        <translation>未知参数“%1”：没有这样的清单标签或命令前缀</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1: the %2 has no such parameter</source>
        <translation>%1：%2 没有此参数</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not one of its values (%3); --force writes it all the same</source>
        <translation>%1：“%2”不是可选值之一（%3）；--force 仍然写入</translation>
    </message>
    <message>
        <source>%1: only some models have it, and no device type is named</source>
        <translation>%1：只有部分型号有此参数，而未给出设备类型</translation>
    </message>
</context>
<context>
    <name>CtCliOptions</name>
    <message>
        <source>port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Baud rate (default 115200).</source>
        <translation>波特率（默认 115200）。</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data bits, parity (N, O, E) and stop bits (default 8N1).</source>
        <translation>数据位、校验（N、O、E）和停止位（默认 8N1）。</translation>
    </message>
    <message>
        <source>show, diff: the passwords as they are instead of masked.</source>
        <translation>show、diff：显示密码原文，不加掩码。</translation>
    </message>
    <message>
        <source>import: lists what would be written, writes nothing.</source>
        <translation>import：只列出将写入的内容，不写入。</translation>
    </message>
    <message>
        <source>op restart, op factory: yes, take the unit out of service.</source>
        <translation>op restart、op factory：确认让设备停止工作。</translation>
    </message>
    <message>
        <source>Waits for the unit's boot text and answers it, instead of +++.</source>
        <translation>等待设备的启动文字并应答，而不发送 +++。</translation>
    </message>
    <message>
        <source>Leaves the unit in its configuration mode (no AT+QUIT).</source>
        <translation>让设备留在配置模式（不发送 AT+QUIT）。</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Language of the texts: en (default) or zh.</source>
        <translation>文字语言：en（默认）或 zh。</translation>
    </message>
    <message>
        <source>language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>What to do, see above.</source>
        <translation>要执行的命令，见上文。</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;: en or zh</source>
        <translation>未知语言“%1”：可用 en 或 zh</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>%1 takes one file name</source>
        <translation>%1 需要一个文件名</translation>
    </message>
    <message>
        <source>set takes one KEY=VALUE or more</source>
        <translation>set 需要一个或多个 KEY=VALUE</translation>
    </message>
    <message>
        <source>op takes one operation: sim, signal, version, imei, time, restart or factory</source>
        <translation>op 需要一个操作：sim、signal、version、imei、time、restart 或 factory</translation>
    </message>
    <message>
        <source>%1 takes no argument, &quot;%2&quot; is one too many</source>
        <translation>%1 不带参数，“%2”是多余的</translation>
    </message>
    <message>
        <source>unknown operation &quot;%1&quot;: sim, signal, version, imei, time, restart or factory</source>
        <translation>未知操作“%1”：可用 sim、signal、version、imei、time、restart 或 factory</translation>
    </message>
    <message>
        <source>op %1 takes the unit out of service: add --yes to go ahead</source>
        <translation>op %1 会让设备停止工作：加上 --yes 才执行</translation>
    </message>
    <message>
        <source>baud rate &quot;%1&quot; is not a positive whole number</source>
        <translation>波特率“%1”不是正整数</translation>
    </message>
    <message>
        <source>--check &quot;%1&quot; is not data bits 5-8, parity N, O or E and stop bits 1 or 2, such as 8N1</source>
        <translation>--check“%1”不是数据位 5-8、校验 N、O 或 E、停止位 1 或 2 的组合，例如 8N1</translation>
    </message>
    <message>
        <source>cannot read the ports file %1: %2</source>
        <translation>无法读取串口列表文件 %1：%2</translation>
    </message>
    <message>
        <source>no unit given: name its serial port with -p PORT</source>
        <translation>未给出设备：用 -p PORT 指定串口</translation>
    </message>
    <message>
        <source>%1: the port is named twice</source>
        <translation>%1：串口给出了两次</translation>
    </message>
    <message>
        <source>%1 does not go with this command</source>
        <translation>%1 不能与此命令同用</translation>
    </message>
    <message>
        <source>history [IMEI] [--since DATE] [--json] [--export FILE.csv] (history --help)</source>
        <translation>history [IMEI] [--since 日期] [--json] [--export 文件.csv]（见 history --help）</translation>
    </message>
    <message>
        <source>ports [--json]</source>
        <translation>ports [--json]</translation>
    </message>
    <message>
        <source>Lists the serial ports of this computer.</source>
        <translation>列出本机的串口。</translation>
    </message>
    <message>
        <source>backup PATH</source>
        <translation>backup 路径</translation>
    </message>
    <message>
        <source>Saves each unit's listing into a parameter file, as the window's Backup does. With several units PATH is a folder.</source>
        <translation>像窗口的“备份”一样，把每台设备的参数清单保存为参数文件。多台设备时，路径为文件夹。</translation>
    </message>
    <message>
        <source>import FILE [--dry-run] [--force]</source>
        <translation>import 文件 [--dry-run] [--force]</translation>
    </message>
    <message>
        <source>Writes the values of FILE that differ from each unit's, then reads them back. A unit gets all of them or none.</source>
        <translation>写入文件中与设备不同的值，然后读回核对。每台设备要么全部写入，要么一项也不写。</translation>
    </message>
    <message>
        <source>set KEY=VALUE... [--force]</source>
        <translation>set 键=值... [--force]</translation>
    </message>
    <message>
        <source>Writes values, then reads them back. KEY is a listing label or a command line such as AT+APN=cmiot; a list takes its item's text or value. A unit gets all of them or none.</source>
        <translation>写入值，然后读回核对。键为清单标签或命令行（如 AT+APN=cmiot）；列表参数取其选项的文字或值。每台设备要么全部写入，要么一项也不写。</translation>
    </message>
    <message>
        <source>log PATH</source>
        <translation>log 路径</translation>
    </message>
    <message>
        <source>Saves each unit's device log into PATH. With several units PATH is a folder.</source>
        <translation>把每台设备的设备日志保存到该路径。多台设备时，路径为文件夹。</translation>
    </message>
    <message>
        <source>op sim|signal|version|imei|time|restart|factory</source>
        <translation>op sim|signal|version|imei|time|restart|factory</translation>
    </message>
    <message>
        <source>Runs an operation on each unit; restart and factory take it out of service and need --yes.</source>
        <translation>在每台设备上执行一项操作；restart 和 factory 会使设备停止服务，需要 --yes。</translation>
    </message>
    <message>
        <source>A unit's serial port; may be repeated. Two names of one device are refused.</source>
        <translation>设备的串口；可重复给出。同一设备的两个名称会被拒绝。</translation>
    </message>
    <message>
        <source>Reads the ports from a file, one a line; - reads standard input.</source>
        <translation>从文件读取串口，每行一个；- 表示读取标准输入。</translation>
    </message>
    <message>
        <source>ports, show, diff: JSON (an array of objects for several units).</source>
        <translation>ports、show、diff：输出 JSON（多台设备时为对象数组）。</translation>
    </message>
    <message>
        <source>import, set, diff: also a value that no item of a list carries.</source>
        <translation>import、set、diff：也接受列表选项中没有的值。</translation>
    </message>
    <message>
        <source>No progress lines: only the results and the errors.</source>
        <translation>不显示进度行：只显示结果和错误。</translation>
    </message>
    <message>
        <source>Appends each unit's transcript, passwords masked, to its file in this folder.</source>
        <translation>把每台设备的通信记录（密码以掩码显示）追加到此文件夹中它自己的文件。</translation>
    </message>
    <message>
        <source>log: stops a device log past this many MiB (default 256).</source>
        <translation>log：设备日志超过这么多 MiB 时停止（默认 256）。</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>Configures RX-3XX units over their serial ports, many at once.

Commands (rx3xx-cli help COMMAND or COMMAND --help tells more):
%1
With several units PATH of backup and log names a folder, one file per unit, and so does
--transcript-dir: each file is named after its port's path under /dev, its folders
joined by &quot;_&quot; (/dev/serial/by-id/usb-x gives serial_by-id_usb-x.cfg); two ports whose
files would share a name are refused. The exit status is the number of units that failed
(at most 100; diff counts a unit that differs), 101 for a command line or input that is
not valid (nothing is then sent to any unit).</source>
        <translation>通过串口配置 RX-3XX 设备，可同时配置多台。

命令（rx3xx-cli help 命令 或 命令 --help 可查看详情）：
%1
多台设备时，backup 和 log 的路径为文件夹，每台设备一个文件，--transcript-dir 也是如此：
每个文件以其串口在 /dev 下的路径命名，各级文件夹以“_”连接
（/dev/serial/by-id/usb-x 得到 serial_by-id_usb-x.cfg）；文件会同名的两个串口会被拒绝。
退出状态为失败的设备数（最多 100；diff 把有差异的设备计入），命令行或输入无效时为 101
（此时不会向任何设备发送内容）。</translation>
    </message>
    <message>
        <source>Usage: rx3xx-cli [options] %1

%2

Options:
</source>
        <translation>用法：rx3xx-cli [选项] %1

%2

选项：
</translation>
    </message>
    <message>
        <source>%1 is named twice: give each parameter one value</source>
        <translation>%1 被指定了两次：每个参数只能给一个值</translation>
    </message>
    <message>
        <source>%1 and %2 name one device, %3</source>
        <translation>%1 和 %2 指向同一设备 %3</translation>
    </message>
    <message>
        <source>%1 and %2 would write files of one name, %3: link one of them under another name</source>
        <translation>%1 和 %2 会写入同名文件 %3：请以另一个名称链接其中之一</translation>
    </message>
    <message>
        <source>%1 is a file: with several units name a folder</source>
        <translation>%1 是文件：多台设备时请指定文件夹</translation>
    </message>
    <message>
        <source>%1 is a folder: name a file</source>
        <translation>%1 是文件夹：请指定文件</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>文件夹 %1 无法写入</translation>
    </message>
    <message>
        <source>--log-limit &quot;%1&quot; is not a positive whole number of MiB</source>
        <translation>--log-limit “%1”不是以 MiB 为单位的正整数</translation>
    </message>
    <message>
        <source>The station&apos;s record: a SQLite file or postgresql://user@host/database (the password from ~/.pgpass or PGPASSWORD).</source>
        <translation>工位记录：SQLite 文件或 postgresql://用户@主机/数据库（密码取自 ~/.pgpass 或 PGPASSWORD）。</translation>
    </message>
    <message>
        <source>target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Keeps no record of this run and does not ask for the IMEI.</source>
        <translation>本次运行不做记录，也不查询 IMEI。</translation>
    </message>
    <message>
        <source>--record and --no-record do not go together</source>
        <translation>--record 与 --no-record 不能同时使用</translation>
    </message>
    <message>
        <source>edit: writes the edited file here instead of over FILE.</source>
        <translation>edit：把修改后的文件写到这里，而不覆盖 FILE。</translation>
    </message>
    <message>
        <source>edit takes a file name and one KEY=VALUE or more</source>
        <translation>edit 需要一个文件名和一个或多个 KEY=VALUE</translation>
    </message>
    <message>
        <source>show FILE, diff A B and edit read parameter files only: no --port</source>
        <translation>show FILE、diff A B 和 edit 只读取参数文件：不能使用 --port</translation>
    </message>
    <message>
        <source>show [FILE] [--json]</source>
        <translation>show [文件] [--json]</translation>
    </message>
    <message>
        <source>Prints the device type and every parameter of each unit, passwords masked; with FILE and no unit, those of the parameter file.</source>
        <translation>打印每台设备的设备类型和全部参数，密码以掩码显示；给出文件且不指定设备时，打印该参数文件的内容。</translation>
    </message>
    <message>
        <source>diff FILE [B] [--json]</source>
        <translation>diff 文件 [B] [--json]</translation>
    </message>
    <message>
        <source>Prints what an import of FILE would change on each unit, and the values an import would refuse; with two files and no unit, how they differ (exit status 1 if they do).</source>
        <translation>打印导入该文件会在每台设备上改变的内容，以及导入会拒绝的值；给出两个文件且不指定设备时，打印两者的差异（有差异时退出状态为 1）。</translation>
    </message>
    <message>
        <source>edit FILE KEY=VALUE... [--output NEW] [--force]</source>
        <translation>edit 文件 键=值... [--output 新文件] [--force]</translation>
    </message>
    <message>
        <source>Changes values of the parameter file FILE, with no unit, as set checks them; the file is written whole or not at all, every other line as it stood. Exit status 1 when a value is refused (nothing written).</source>
        <translation>不连接设备，按 set 的检查修改参数文件中的值；文件要么完整写入，要么不写，其余各行保持原样。有值被拒绝时退出状态为 1（不写入任何内容）。</translation>
    </message>
    <message>
        <source>no command given: ports, show, backup, diff, import, set, log, op or edit</source>
        <translation>未给出命令：ports、show、backup、diff、import、set、log、op 或 edit</translation>
    </message>
    <message>
        <source>Runs an operation on each unit; restart and factory take it out of service and need --yes. op signal prints a sample of the signal (dBm, rssi, ber, band and a bar); with --watch one every --interval seconds until --count samples or Ctrl-C, all units in one stream, with --json one JSON object a line.</source>
        <translation>在每台设备上执行一项操作；restart 和 factory 会使设备停止服务，需要 --yes。op signal 输出一个信号样本（dBm、rssi、ber、等级和一个条形图）；加 --watch 时每 --interval 秒采样一次，直到 --count 个样本或 Ctrl-C，所有设备合为一个输出流；加 --json 时每行一个 JSON 对象。</translation>
    </message>
    <message>
        <source>ports, show, diff: JSON (an array of objects for several units); op signal: one JSON object a sample, one a line.</source>
        <translation>ports、show、diff：输出 JSON（多台设备时为对象数组）；op signal：每个样本一个 JSON 对象，每行一个。</translation>
    </message>
    <message>
        <source>op signal: samples the signal again and again.</source>
        <translation>op signal：反复采样信号。</translation>
    </message>
    <message>
        <source>op signal --watch: seconds between samples (default 1).</source>
        <translation>op signal --watch：两次采样之间的秒数（默认 1）。</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>op signal --watch: stops after this many samples.</source>
        <translation>op signal --watch：采样这么多次后停止。</translation>
    </message>
    <message>
        <source>count</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>--interval and --count go with --watch only</source>
        <translation>--interval 和 --count 只能与 --watch 一起使用</translation>
    </message>
    <message>
        <source>--watch goes with op signal only</source>
        <translation>--watch 只能与 op signal 一起使用</translation>
    </message>
    <message>
        <source>--interval &quot;%1&quot; is not a number of seconds from %2 to 3600</source>
        <translation>--interval“%1”不是 %2 到 3600 之间的秒数</translation>
    </message>
    <message>
        <source>--count &quot;%1&quot; is not a whole number of 1 or more</source>
        <translation>--count“%1”不是大于等于 1 的整数</translation>
    </message>
</context>
<context>
    <name>CtCliParameterReport</name>
    <message>
        <source>Device Type: %1</source>
        <translation>设备类型：%1</translation>
    </message>
</context>
<context>
    <name>CtCliPortList</name>
    <message>
        <source>No serial port found (pseudo-terminals are not listed).</source>
        <translation>未找到串口（伪终端不在列表中）。</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>厂商</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
</context>
<context>
    <name>CtCliRunner</name>
    <message>
        <source>the %1 folder %2 cannot be created</source>
        <translation>无法创建%1文件夹 %2</translation>
    </message>
    <message>
        <source>output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>transcript</source>
        <translation>通信记录</translation>
    </message>
</context>
<context>
    <name>CtCliSummary</name>
    <message>
        <source>Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>有差异</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>CtCliUnitJob</name>
    <message>
        <source>the %1 has no clock to set</source>
        <translation>%1 没有可设置的时钟</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>transcript %1 cannot be written: %2</source>
        <translation>无法写入通信记录 %1：%2</translation>
    </message>
    <message>
        <source>opening the port</source>
        <translation>正在打开串口</translation>
    </message>
    <message>
        <source>entering the configuration mode</source>
        <translation>正在进入配置模式</translation>
    </message>
    <message>
        <source>the unit refused +++, it did not enter its configuration mode</source>
        <translation>设备拒绝了 +++，未进入配置模式</translation>
    </message>
    <message>
        <source>the serial port was lost</source>
        <translation>串口已断开</translation>
    </message>
    <message>
        <source>waiting for the boot text</source>
        <translation>正在等待启动文字</translation>
    </message>
    <message>
        <source>no boot text within %1 s</source>
        <translation>%1 秒内没有启动文字</translation>
    </message>
    <message>
        <source>leaving the configuration mode</source>
        <translation>正在退出配置模式</translation>
    </message>
    <message>
        <source>the unit did not confirm AT+QUIT</source>
        <translation>设备未确认 AT+QUIT</translation>
    </message>
    <message>
        <source>reading the listing</source>
        <translation>正在读取参数清单</translation>
    </message>
    <message>
        <source>the unit sent no complete listing</source>
        <translation>设备没有发来完整的参数清单</translation>
    </message>
    <message>
        <source>backup %1 not saved: %2</source>
        <translation>备份 %1 未保存：%2</translation>
    </message>
    <message>
        <source>the value of %1 cannot be saved as it is</source>
        <translation>%1 的值无法原样保存</translation>
    </message>
    <message>
        <source>saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>Device Type Mismatch: %1</source>
        <translation>设备类型不匹配：%1</translation>
    </message>
    <message>
        <source>nothing to write: the unit holds these values</source>
        <translation>无需写入：设备已是这些值</translation>
    </message>
    <message>
        <source>would write %1</source>
        <translation>将写入 %1</translation>
    </message>
    <message>
        <source>writing %1 of %2</source>
        <translation>正在写入第 %1 项，共 %2 项</translation>
    </message>
    <message>
        <source>%1  OK</source>
        <translation>%1  成功</translation>
    </message>
    <message>
        <source>%1  refused</source>
        <translation>%1  被拒绝</translation>
    </message>
    <message>
        <source>%1  no answer</source>
        <translation>%1  无应答</translation>
    </message>
    <message>
        <source>%1 was not written</source>
        <translation>%1 未写入</translation>
    </message>
    <message>
        <source>%1 reads back &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 读回为“%2”，而不是“%3”</translation>
    </message>
    <message>
        <source>read back: the unit holds every value written</source>
        <translation>读回：设备已保存所有写入的值</translation>
    </message>
    <message>
        <source>device log %1 cannot be written: %2</source>
        <translation>无法写入设备日志 %1：%2</translation>
    </message>
    <message>
        <source>reading the device log</source>
        <translation>正在读取设备日志</translation>
    </message>
    <message>
        <source>device log saved to %1</source>
        <translation>设备日志已保存到 %1</translation>
    </message>
    <message>
        <source>device log not saved to %1: %2</source>
        <translation>设备日志未保存到 %1：%2</translation>
    </message>
    <message>
        <source>the unit sent no complete device log</source>
        <translation>设备没有发来完整的设备日志</translation>
    </message>
    <message>
        <source>sending %1</source>
        <translation>正在发送 %1</translation>
    </message>
    <message>
        <source>the unit refused %1</source>
        <translation>设备拒绝了 %1</translation>
    </message>
    <message>
        <source>the unit is silent: no answer to %1</source>
        <translation>设备无响应：%1 没有应答</translation>
    </message>
    <message>
        <source>the unit answered %1 with more than %2 bytes and no verdict, over the cap</source>
        <translation>设备对 %1 的应答超过 %2 字节且没有结论，超出上限</translation>
    </message>
    <message>
        <source>the unit answered %1 with %2 bytes and no verdict</source>
        <translation>设备对 %1 应答了 %2 字节，但没有结论</translation>
    </message>
    <message>
        <source>the unit refused to list its parameters (ERROR to %1)</source>
        <translation>设备拒绝列出参数（%1 返回 ERROR）</translation>
    </message>
    <message>
        <source>(none named)</source>
        <translation>（未给出）</translation>
    </message>
    <message>
        <source>the file names no device type, the unit is %1</source>
        <translation>文件未写明设备类型，设备为 %1</translation>
    </message>
    <message>
        <source>the file is for %1, the unit is %2</source>
        <translation>文件适用于 %1，设备为 %2</translation>
    </message>
    <message>
        <source>transcript %1 not written: %2</source>
        <translation>通信记录 %1 未写入：%2</translation>
    </message>
    <message>
        <source>nothing written: the file holds values the unit may not be sent</source>
        <translation>未写入任何值：文件中有不能发送给设备的值</translation>
    </message>
    <message>
        <source>%1  the serial port was lost</source>
        <translation>%1  串口已断开</translation>
    </message>
    <message>
        <source>%1  not sent</source>
        <translation>%1  未发送</translation>
    </message>
    <message>
        <source>the device log has a line longer than %1 characters (noise, or another baud rate?): stopped</source>
        <translation>设备日志中有一行超过 %1 个字符（是噪声，还是波特率不同？）：已停止</translation>
    </message>
    <message>
        <source>the unit restarts</source>
        <translation>设备正在重启</translation>
    </message>
    <message>
        <source>the unit restarted</source>
        <translation>设备已重启</translation>
    </message>
    <message>
        <source>Send:%1</source>
        <translation>发送:%1</translation>
    </message>
    <message>
        <source>asking for the IMEI</source>
        <translation>正在查询 IMEI</translation>
    </message>
    <message>
        <source>watching the signal</source>
        <translation>正在监测信号</translation>
    </message>
</context>
<context>
    <name>CtBoundedSaveFile</name>
    <message>
        <source>larger than %1 MiB, the bound for this file</source>
        <translation>超过 %1 MiB，即此文件的上限</translation>
    </message>
</context>
<context>
    <name>CtCliOutput</name>
    <message>
        <source>rx3xx-cli: standard output: %1</source>
        <translation>rx3xx-cli：标准输出：%1</translation>
    </message>
</context>
<context>
    <name>CtCliHistory</name>
    <message>
        <source>rx3xx-cli history [IMEI] [--since DATE] [--json] [--export FILE.csv]

What the station&apos;s record holds about the unit with this IMEI (every unit without one), newest first, with the values each event changed.</source>
        <translation>rx3xx-cli history [IMEI] [--since 日期] [--json] [--export 文件.csv]

工位记录中该 IMEI 设备（不指定则为全部设备）的事件，最新的在前，并列出每个事件更改的值。</translation>
    </message>
    <message>
        <source>Only events at or after this date (2027-01-03) or time (2027-01-03T08:00:00Z); UTC.</source>
        <translation>只列出此日期（2027-01-03）或时间（2027-01-03T08:00:00Z）及之后的事件；UTC。</translation>
    </message>
    <message>
        <source>date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>The events as a JSON array.</source>
        <translation>以 JSON 数组输出事件。</translation>
    </message>
    <message>
        <source>Writes the events into this CSV file.</source>
        <translation>将事件写入此 CSV 文件。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>The record to read: a SQLite file or a PostgreSQL URL.</source>
        <translation>要读取的记录：SQLite 文件或 PostgreSQL URL。</translation>
    </message>
    <message>
        <source>target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Language of the texts: en (default) or zh.</source>
        <translation>文字语言：en（默认）或 zh。</translation>
    </message>
    <message>
        <source>language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>history</source>
        <translation>history</translation>
    </message>
    <message>
        <source>The unit; every unit without it.</source>
        <translation>设备；不指定则为全部设备。</translation>
    </message>
    <message>
        <source>history takes one IMEI at most</source>
        <translation>history 最多接受一个 IMEI</translation>
    </message>
    <message>
        <source>--since &quot;%1&quot; is no date such as 2027-01-03</source>
        <translation>--since &quot;%1&quot; 不是 2027-01-03 这样的日期</translation>
    </message>
    <message>
        <source>--json and --export do not go together</source>
        <translation>--json 与 --export 不能同时使用</translation>
    </message>
    <message>
        <source>rx3xx-cli: the record %1 cannot be read: %2
</source>
        <translation>rx3xx-cli: 无法读取记录 %1：%2
</translation>
    </message>
    <message>
        <source>rx3xx-cli: %1 cannot be written: %2
</source>
        <translation>rx3xx-cli: 无法写入 %1：%2
</translation>
    </message>
    <message>
        <source>%1 event(s) exported to %2
</source>
        <translation>已导出 %1 个事件到 %2
</translation>
    </message>
    <message>
        <source>no event recorded</source>
        <translation>没有记录的事件</translation>
    </message>
    <message>
        <source>    listing of %1 line(s) stored</source>
        <translation>    已保存 %1 行参数列表</translation>
    </message>
</context>
<context>
    <name>CtHistoryDialog</name>
    <message>
        <source>History of %1</source>
        <translation>%1 的历史</translation>
    </message>
    <message>
        <source>The record cannot be read: %1</source>
        <translation>无法读取记录：%1</translation>
    </message>
    <message>
        <source>The record holds no event of this unit.</source>
        <translation>记录中没有该设备的事件。</translation>
    </message>
    <message>
        <source>%1 event(s), newest first.</source>
        <translation>共 %1 个事件，最新的在前。</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>时间（UTC）</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>工位</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>Save as .cfg</source>
        <translation>另存为 .cfg</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save the stored listing as</source>
        <translation>将保存的参数列表另存为</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1 not saved: %2</source>
        <translation>%1 未保存：%2</translation>
    </message>
    <message>
        <source>Compare with unit</source>
        <translation>与设备比较</translation>
    </message>
    <message>
        <source>Unit, read last</source>
        <translation>设备（最近读取）</translation>
    </message>
    <message>
        <source>Stored %1</source>
        <translation>%1 保存的记录</translation>
    </message>
</context>
<context>
    <name>CtRecordQueue</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the queue file %1 is locked</source>
        <translation>队列文件 %1 已被锁定</translation>
    </message>
    <message>
        <source>the queue file %1 cannot be written: %2</source>
        <translation>无法写入队列文件 %1：%2</translation>
    </message>
    <message>
        <source>the queue file %1 cannot be read: %2</source>
        <translation>无法读取队列文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>CtRecordStore</name>
    <message>
        <source>unknown database error</source>
        <translation>未知的数据库错误</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the WAL journal cannot be set: %1</source>
        <translation>无法设置 WAL 日志：%1</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver (QPSQL) is not installed</source>
        <translation>未安装 Qt 的 PostgreSQL 驱动（QPSQL）</translation>
    </message>
    <message>
        <source>the record&apos;s schema is version %1, newer than this tool&apos;s %2</source>
        <translation>记录的结构版本为 %1，比本工具的 %2 更新</translation>
    </message>
    <message>
        <source>the record is not open</source>
        <translation>记录未打开</translation>
    </message>
</context>
<context>
    <name>CtRecordTarget</name>
    <message>
        <source>the record&apos;s URL is not valid: postgresql://user@host[:port]/database</source>
        <translation>记录的 URL 无效：应为 postgresql://用户@主机[:端口]/数据库</translation>
    </message>
    <message>
        <source>the record&apos;s URL holds a password: put it into ~/.pgpass or PGPASSWORD instead</source>
        <translation>记录的 URL 含有密码：请改放入 ~/.pgpass 或 PGPASSWORD</translation>
    </message>
    <message>
        <source>the record&apos;s URL %1 names no host</source>
        <translation>记录的 URL %1 未指定主机</translation>
    </message>
    <message>
        <source>the record&apos;s URL %1 names no database</source>
        <translation>记录的 URL %1 未指定数据库</translation>
    </message>
</context>
<context>
    <name>CtRecordWriter</name>
    <message>
        <source>The record %1 cannot be written (%2); its events are kept in %3 until it answers again.</source>
        <translation>无法写入记录 %1（%2）；其事件暂存于 %3，待其恢复后写入。</translation>
    </message>
</context>
<context>
    <name>CtWindowRecord</name>
    <message>
        <source>no complete listing</source>
        <translation>没有完整的参数列表</translation>
    </message>
    <message>
        <source>the unit refused %1</source>
        <translation>设备拒绝了 %1</translation>
    </message>
    <message>
        <source>the unit is silent: no answer to %1</source>
        <translation>设备无响应：%1 没有应答</translation>
    </message>
    <message>
        <source>no answer to %1</source>
        <translation>%1 没有应答</translation>
    </message>
</context>
<context>
    <name>CtCliFileJob</name>
    <message>
        <source>(not in the file)</source>
        <translation>（文件中没有）</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1: the file does not list it</source>
        <translation>%1：文件中没有该参数</translation>
    </message>
    <message>
        <source>%1 not written: %2</source>
        <translation>%1 未写入：%2</translation>
    </message>
    <message>
        <source>saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
</context>
<context>
    <name>CtCompareDialog</name>
    <message>
        <source>Differences: %1</source>
        <translation>差异：%1</translation>
    </message>
    <message>
        <source>%1 and %2 hold the same values.</source>
        <translation>%1 与 %2 的值相同。</translation>
    </message>
    <message>
        <source>Every parameter whose value differs between %1 and %2.</source>
        <translation>%1 与 %2 之间取值不同的每个参数。</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Show passwords</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>复制为文本</translation>
    </message>
    <message>
        <source>Apply file values</source>
        <translation>应用文件中的值</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>(not held)</source>
        <translation>（无此参数）</translation>
    </message>
</context>
<context>
    <name>CtSignalReading</name>
    <message>
        <source>marginal</source>
        <translation>勉强</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>极好</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>the unit does not know the signal</source>
        <translation>设备不知道信号强度</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>the unit refused the signal query</source>
        <translation>设备拒绝了信号查询</translation>
    </message>
    <message>
        <source>the answer holds no signal reading</source>
        <translation>应答中没有信号读数</translation>
    </message>
    <message>
        <source>Signal: %1</source>
        <translation>信号：%1</translation>
    </message>
    <message>
        <source>Signal %1 dBm (%2, %3)</source>
        <translation>信号 %1 dBm（%2，%3）</translation>
    </message>
</context>
<context>
    <name>CtCliSignalLine</name>
    <message>
        <source>%1  %2  %3 dBm  rssi %4  ber %5  %6  %7</source>
        <translation>%1  %2  %3 dBm  rssi %4  ber %5  %6  %7</translation>
    </message>
</context>
<context>
    <name>CtSignalMeterWindow</name>
    <message>
        <source>Waits while the signal meter polls the unit: pause or close the meter first.</source>
        <translation>信号监测正在轮询设备，此操作需等待：请先暂停或关闭信号监测。</translation>
    </message>
    <message>
        <source>%1 dBm</source>
        <translation>%1 dBm</translation>
    </message>
    <message>
        <source>rssi %1, %2</source>
        <translation>rssi %1，%2</translation>
    </message>
    <message>
        <source>- dBm</source>
        <translation>- dBm</translation>
    </message>
    <message>
        <source>Lowest -, mean -, highest - dBm</source>
        <translation>最低 -，平均 -，最高 - dBm</translation>
    </message>
    <message>
        <source>Lowest %1, mean %2, highest %3 dBm</source>
        <translation>最低 %1，平均 %2，最高 %3 dBm</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>已停止：%1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>%1 at %2: a gap in the plot</source>
        <translation>%2 %1：曲线中留空</translation>
    </message>
    <message>
        <source>Polling every %1 s</source>
        <translation>每 %1 秒轮询一次</translation>
    </message>
    <message>
        <source>Signal meter</source>
        <translation>信号监测</translation>
    </message>
    <message>
        <source>&amp;Interval:</source>
        <translation>间隔(&amp;I)：</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>保存 CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Current signal strength</source>
        <translation>当前信号强度</translation>
    </message>
    <message>
        <source>Current rssi and band</source>
        <translation>当前 rssi 和等级</translation>
    </message>
    <message>
        <source>Lowest, mean and highest strength</source>
        <translation>最低、平均和最高强度</translation>
    </message>
    <message>
        <source>Meter state</source>
        <translation>监测状态</translation>
    </message>
    <message>
        <source>Signal of the last ten minutes</source>
        <translation>最近十分钟的信号</translation>
    </message>
    <message>
        <source>Polling interval</source>
        <translation>轮询间隔</translation>
    </message>
    <message>
        <source>Pause or resume polling</source>
        <translation>暂停或继续轮询</translation>
    </message>
    <message>
        <source>Save the samples as CSV</source>
        <translation>将样本保存为 CSV</translation>
    </message>
    <message>
        <source>Close the signal meter</source>
        <translation>关闭信号监测</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>保存 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 未保存：%2</translation>
    </message>
</context>
<context>
    <name>CtSignalPlot</name>
    <message>
        <source>now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>-%1 min</source>
        <translation>-%1 分钟</translation>
    </message>
</context>
</TS>
